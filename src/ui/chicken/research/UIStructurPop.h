#pragma once

#include <optional>

#include "framework/screen/UIHelper.h"
#include "game/player/Hero.h"

namespace Kivo {

namespace Events {

/// The player has raised a part model by one level.
struct PartUpgrade {
    Ref<Drom::Scene> Scene;
    int modelID = 0;
};

}  // namespace Events

/// The popup in which a part model is upgraded. It stays open afterwards, on the next level.
struct UIStructurPopComponent final : Entity, IAwake<> {
    Handle<GameObject> ui;
    Handle<GameObject> partGo;
    Handle<GameObject> attribute;
    Handle<GameObject> item;
    Handle<GameObject> upBtn;
    Handle<GameObject> noupBtn;
    Handle<GameObject> cost;

    int modelID = 0;
    std::optional<Infos::Part> part;  ///< Set when the popup was opened for the part of a chicken,
    int pj = 0;                       ///< and then its quality.
};

namespace StructurPopHelper {

/// For a model it shows a sample of the attributes, and for a chicken's part that part's own.
DromTask<Ref<UI>> Create(Ref<Scene> scene, int modelID);
DromTask<Ref<UI>> Create(Ref<Scene> scene, Infos::Part part);

}  // namespace StructurPopHelper

void RegisterUIStructurPop(TypeList& types);

}  // namespace Kivo
