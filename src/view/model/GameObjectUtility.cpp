/*
 * Assembles chicken models from a skeleton and separate part models, and makes egg models from
 * their config row. A hero or DNA record is first reduced to four part ids. These choose the
 * skeleton, whose bones are gathered once and handed to each part, so that the skinned meshes of
 * the parts follow that one skeleton. The model joins its parent only when all five parts are in
 * place. Apart from this, a ray cast puts a position on the ground.
 */
#include "view/model/GameObjectUtility.h"

#include <algorithm>
#include <stdexcept>

#include "config/Lookups.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/player/Derivation.h"
#include "game/player/HeroUtility.h"
#include "view/model/HeroTemplate.h"

namespace Kivo::GameObjectUtility {
namespace {

// The ray starts this far above the position, so that ground slightly higher is still found. From
// a height of 5 it starts at 6 and, being 100 long, ends at -94.
constexpr float kGroundRayLift = 1;
constexpr float kGroundRayLength = 100;

[[noreturn]] void Fail(const std::string& reason) {
    Log::Error(reason);
    throw std::runtime_error(reason);
}

Ref<Engine::Template> LoadTemplate(const std::string& path, std::string_view complaint) {
    Ref<Engine::Template> loaded = Engine::Assets::Load<Engine::Template>(path);
    if (!loaded) {
        Fail(std::string(complaint) + path);
    }
    return loaded;
}

// Lists a bone before those below it. An inactive child is left out with its whole branch, so no
// part is bound to bones there.
void CollectBones(GameObject& bone, std::vector<Handle<GameObject>>& bones) {
    bones.emplace_back(bone);
    for (const Ref<GameObject>& child : bone.ChildList()) {
        if (child->IsActiveSelf()) {
            CollectBones(*child, bones);
        }
    }
}

/// A bone without a namesake keeps its place in the list, so that the vertices of the later ones do not slip.
void Rebind(Engine::SkinnedMeshRenderer& skin, std::span<const Handle<GameObject>> heroBones) {
    for (Handle<GameObject>& bone : skin.bones) {
        // The first match wins, so of two bones with one name the part gets the one that
        // `CollectBones` met earlier.
        const auto namesake = std::ranges::find(heroBones, bone->name, &GameObject::name);
        if (namesake != heroBones.end()) {
            bone = *namesake;
        }
    }
}

}  // namespace

Handle<GameObject> InstantiateHeroPrefab(const Handle<GameObject>& parent, const Infos::Hero& hero, bool useScale,
                                         bool big) {
    const auto [head, body, wing, tail] = HeroUtility::GetPartIDs(hero.Parts);
    return InstantiateHeroPrefab(parent, head, body, wing, tail, useScale, big);
}

Handle<GameObject> InstantiateHeroPrefab(const Handle<GameObject>& parent, int headID, int bodyID, int wingID,
                                         int tailID, bool useScale, bool big) {
    const auto arms = ArmsConfigUtility::GetConfig(PlayerUtility::GetSkeletonType(headID, bodyID, wingID, tailID));
    Ref<Engine::Template> skeletonTemplate = LoadTemplate(arms->SkeletonRes, "not find chicken prefab ");
    if (big) {
        if (Ref<Engine::Template> bigger = skeletonTemplate->Root().GetComponent<HeroTemplate>()->bigger) {
            skeletonTemplate = std::move(bigger);
        }
    }

    // It is put together outside the scene, so that a failure leaves nothing there.
    const Ref<GameObject> model = skeletonTemplate->Root().Clone();
    const Handle<HeroTemplate> skeleton = model->GetComponent<HeroTemplate>();
    std::vector<Handle<GameObject>> bones;
    // Gathered before any part is hung in, so that the bones a part brings along cannot be taken
    // for those of the skeleton.
    CollectBones(*skeleton->AvatarBone, bones);

    InstantiatePartPrefab(headID, bones, "", skeleton->HeadSlot);
    InstantiatePartPrefab(bodyID, bones, "", skeleton->BodySlot);
    // One wing id serves both sides, and the suffix picks the template: a model path "wing" loads
    // "wing_left" here and "wing_right" next.
    InstantiatePartPrefab(wingID, bones, "_left", skeleton->LeftWingSlot);
    InstantiatePartPrefab(wingID, bones, "_right", skeleton->RightWingSlot);
    InstantiatePartPrefab(tailID, bones, "", skeleton->TailSlot);

    model->SetParent(parent);
    // This has to follow `SetParent`, as the local position and scale are measured from the
    // parent.
    if (useScale) {
        model->SetLocalPosition(arms->Modeposition);
        model->SetLocalScale(arms->Modelscale);
        model->SetRotation(Engine::FromEuler(arms->Modelrotation));
    }
    return model;
}

Handle<GameObject> InstantiateDNAPrefab(const Handle<GameObject>& parent, const Infos::DNA& dna, bool useScale) {
    const std::vector<Infos::PartDNA>& parts = dna.Parts;
    // The order in the record is head, body, wing, tail. With fewer than four parts `at` throws
    // before anything is built.
    return InstantiateHeroPrefab(parent, parts.at(0).Id, parts.at(1).Id, parts.at(2).Id, parts.at(3).Id, useScale);
}

void InstantiatePartPrefab(int partID, std::span<const Handle<GameObject>> heroBones, std::string_view suffix,
                           const Handle<GameObject>& slot) {
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Fail(fmt::format("part config not found: {}", partID));
    }
    // The part row leads to a model row and that one to the path. Both are checked before the slot
    // is touched.
    const auto partModel = PartmodelConfigUtility::GetConfig(part->ModelId);
    if (!partModel) {
        Fail(fmt::format("part model config not found: {}", partID));
    }

    const std::string path = partModel->PartModel + std::string(suffix);
    const Handle<GameObject> copy = Engine::Instantiate(*LoadTemplate(path, "not find part prefab: "), *slot);
    Rebind(*copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(), heroBones);
}

Handle<GameObject> InstantiateEggPrefab(const Handle<GameObject>& parent, const Infos::Egg& egg) {
    return InstantiateEggPrefab(parent, egg.ConfigId);
}

Handle<GameObject> InstantiateEggPrefab(const Handle<GameObject>& parent, int eggConfigID) {
    const std::string& path = EggConfigUtility::GetConfig(eggConfigID)->EggModel;
    return Engine::Instantiate(*Engine::Assets::Require<Engine::Template>(path), parent);
}

Vec3 SetYAxisValue(Vec3 pos, Engine::Layer ground) {
    const Engine::Ray down{pos + Engine::kUp * kGroundRayLift, -Engine::kUp};
    if (const auto hit = Engine::Physics::Raycast(down, kGroundRayLength, ground)) {
        pos.y = hit->point.y;
    }
    return pos;
}

}  // namespace Kivo::GameObjectUtility
