/*
 * Builds models below a panel and makes them fit to be shown there. Chickens from a record and
 * from DNA both pass through PrepareHero, while an egg needs only its layer changed. Screen
 * materials are a separate step, which a caller takes after the model is built.
 */
#include "view/stage/UIHomeIconUtility.h"

#include "engine/render/MeshRenderer.h"
#include "view/model/GameObjectUtility.h"

namespace Kivo::UIHomeIconUtility {
namespace {

Handle<GameObject> PrepareHero(Handle<GameObject> model) {
    // The root bone is optional. Where there is one, any offset it had is dropped, so the skeleton
    // sits at its parent's origin.
    if (const Handle<GameObject> rootBone = model->GetComponent<HeroTemplate>()->RootBone) {
        rootBone->SetLocalPosition({});
    }
    SetGoUILayer(*model);
    return model;
}

}  // namespace

Handle<GameObject> SetHeroIconInfo(GameObject& panel, const Infos::Hero& hero) {
    return PrepareHero(GameObjectUtility::InstantiateHeroPrefab(panel, hero, true));
}

Handle<GameObject> SetHeroIconInfo(GameObject& panel, const Infos::DNA& dna) {
    return PrepareHero(GameObjectUtility::InstantiateDNAPrefab(panel, dna, true));
}

Handle<GameObject> SetEggIconInfo(GameObject& panel, const Infos::Egg& egg) {
    const Handle<GameObject> model = GameObjectUtility::InstantiateEggPrefab(panel, egg);
    SetGoUILayer(*model);
    return model;
}

void SetGoUILayer(const GameObject& model) {
    SetGoLayer(model, Engine::Layer::UI);
}

void SetGoLayer(const GameObject& model, Engine::Layer layer) {
    // The layer is set on each renderer's own object; setting it on the model's root alone would
    // leave the meshes below on their old layer.
    for (const auto& renderer : model.GetComponentsInChildren<Engine::MeshRenderer>()) {
        renderer->Owner().layer = layer;
    }
}

// The model must carry a `HeroTemplate` with all its slots filled, as neither is tested here.
void SetHeroMaterials(const GameObject& heroModel) {
    const HeroTemplate& skeleton = *heroModel.GetComponent<HeroTemplate>();
    for (const Handle<GameObject>& slot : skeleton.Slots()) {
        SetUIMaterial(skeleton, *slot);
    }
}

void SetUIMaterial(const HeroTemplate& skeleton, const GameObject& partSlot) {
    const Handle<PartTemplate> part = partSlot.GetComponentInChildren<PartTemplate>();
    // A slot without a `PartTemplate` and a part with an empty list both fall back to the
    // skeleton's material. Of a part's own materials only the first is used.
    const bool hasOwn = part && !part->uiMaterial.empty();
    const auto skin = partSlot.GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    skin->SetMaterial(hasOwn ? part->uiMaterial.front() : skeleton.uiMaterial);
}

}  // namespace Kivo::UIHomeIconUtility
