#pragma once

#include <optional>

#include "config/cfg/Progression.h"
#include "ui/chicken/house/HeroList.h"
#include "ui/chicken/widgets/Choices.h"

namespace Kivo {

/// The recast list: all of the player's chickens, to be renamed, given up or recast. It is either the component of the
/// screen "UIClone", or the second tab of the chicken house and a component of that.
struct UICloneComponent final : Entity, IAwake<> {
    enum class SortOrder { Level = 0, Pj = 1, Fight = 2 };

    Handle<GameObject> ui;
    Handle<GameObject> DnaNum;
    Choices::OrderMarks OrderMarks;
    HeroList DnaItems;
    SortOrder OrderType = SortOrder::Fight;

    Handle<GameObject> PopPanel;  ///< Where one chicken is recast.
    int PopDnaID = 0;             ///< The chicken that it showed last.
    std::optional<UIHeroPreview> PopPicture;
};

namespace UICloneComponentSystem {

void SetActive(const UICloneComponent& self, bool active);

// These follow changes of the record. A chicken that is not listed changes nothing.
void OnPartUpgrade(UICloneComponent& self, int modelID);
void OnDead(UICloneComponent& self, int heroID);
void OnRename(UICloneComponent& self, int heroID);
void OnRecast(UICloneComponent& self, int heroID);

}  // namespace UICloneComponentSystem

/// The list as a screen of its own.
namespace UICloneHelper {

DromTask<> CreateClone(Ref<Scene> domainScene);
Ref<UICloneComponent> GetClone(const Ref<Scene>& domainScene);

}  // namespace UICloneHelper

void RegisterUIClone(TypeList& types);

}  // namespace Kivo
