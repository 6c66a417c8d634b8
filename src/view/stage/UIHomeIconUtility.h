#pragma once

#include "game/player/Player.h"
#include "view/model/HeroTemplate.h"

/// Prepares models for screens.
namespace Kivo::UIHomeIconUtility {

/// These build a model under `panel`, on the layer UI. A chicken gets its screen placement and stands at rest.
Handle<GameObject> SetHeroIconInfo(GameObject& panel, const Infos::Hero& hero);
Handle<GameObject> SetHeroIconInfo(GameObject& panel, const Infos::DNA& dna);
Handle<GameObject> SetEggIconInfo(GameObject& panel, const Infos::Egg& egg);

/// These move only the objects that carry a mesh.
void SetGoUILayer(const GameObject& model);
void SetGoLayer(const GameObject& model, Engine::Layer layer);

/// Dresses all five parts in their screen materials.
void SetHeroMaterials(const GameObject& heroModel);

/// The part's own screen material, else the skeleton's.
void SetUIMaterial(const HeroTemplate& skeleton, const GameObject& partSlot);

}  // namespace Kivo::UIHomeIconUtility
