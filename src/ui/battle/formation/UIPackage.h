#pragma once

#include <optional>

#include "engine/ui/Widgets.h"
#include "game/unit/Unit.h"
#include "view/stage/UIHeroPreview.h"

namespace Kivo {

/// One chicken's entry in the package, or its likeness under a finger.
struct GridItem final : RefCounted {
    int Id = 0;
    Ref<Infos::Hero> hero;
    int TotalFight = 0;
    int Level = 0;
    Handle<GameObject> UI;
    std::optional<UIHeroPreview> hero2D;

    /// Frees the picture and the widget.
    void DestroyView();
};

enum class GridItemState {
    Normal = 0,
    Gray = 1,  ///< It keeps the place of an entry that has been lifted.
};

/// The team-up screen's list of the chickens that may still join.
struct UIPackageComponent final : Entity, IAwake<>, IDestroy {
    enum class SortOrder { Level = 0, Fight = 1 };

    Handle<Engine::RectTransform> UI;  ///< A chicken dropped here leaves the team.
    Handle<GameObject> LevelOrder;     ///< These two say how it is sorted.
    Handle<GameObject> FightOrder;
    Handle<Engine::ScrollRect> GridScroll;
    Handle<GameObject> GridList;
    Handle<GameObject> EmptyNote;
    Handle<GameObject> GridItemView;       ///< The template of an entry.
    Handle<GameObject> PreviewHolder;      ///< In the world: carries the model of a lifted entry's chicken.
    Handle<GameObject> PreviewItemHolder;  ///< Carries an entry under the finger.
    SortOrder OrderType = SortOrder::Level;
    std::vector<Ref<GridItem>> GridItems;
};

namespace UIPackageComponentSystem {

/// Lists everybody anew, in order.
void RefreshUI(UIPackageComponent& self);

/// By chicken id.
Ref<GridItem> GetGridItem(const UIPackageComponent& self, int id);

/// Shown last, or at that sibling index, until the next sorting.
void AddGridItem(UIPackageComponent& self, const Ref<Infos::Hero>& hero, GridItemState state,
                 std::optional<int> index = std::nullopt);

/// Without `isDestory` the view is the caller's to destroy.
void RemoveGridItem(UIPackageComponent& self, int id, bool isDestory);

/// An entry for a chicken of the team, outside the list; the caller destroys its view. Nothing for any other unit.
Ref<GridItem> CreateGridItem(const UIPackageComponent& self, const Unit& unit, const Handle<GameObject>& parent,
                             GridItemState state);

void ChangeState(const GridItem& item, GridItemState state);

/// Destroys what the two holders carry.
void ClearPreview(const UIPackageComponent& self);

void EnableScroll(const UIPackageComponent& self);
void DisableScroll(const UIPackageComponent& self);

}  // namespace UIPackageComponentSystem

void RegisterUIPackage(TypeList& types);

}  // namespace Kivo
