/*
 * Puts one material on the skinned meshes of a whole chicken, and names the fields that content
 * fills in.
 */
#include "view/model/HeroTemplate.h"

#include "engine/render/MeshRenderer.h"

namespace Kivo {

void HeroTemplate::Wear(const Ref<Engine::Material>& material) const {
    // The meshes are searched for on each call, so parts that were hung in after the skeleton was
    // cloned are covered too.
    for (const auto& skin : Owner().GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
        skin->SetMaterial(material);
    }
}

void HeroTemplate::Describe(Engine::Fields& fields) {
    fields("AvatarBone", AvatarBone);
    fields("RootBone", RootBone);
    fields("HeadSlot", HeadSlot);
    fields("BodySlot", BodySlot);
    fields("LeftWingSlot", LeftWingSlot);
    fields("RightWingSlot", RightWingSlot);
    fields("TailSlot", TailSlot);
    fields("normalMaterial", normalMaterial);
    fields("uiMaterial", uiMaterial);
    fields("npcMaterial", npcMaterial);
    fields("blendMaterial", blendMaterial);
    fields("Line", Line);
    fields("bigger", bigger);
}

}  // namespace Kivo
