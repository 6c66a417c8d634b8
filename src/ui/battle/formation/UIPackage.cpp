/*
 * Builds and keeps the scrolling list of chickens on the team-up screen. Waking looks up the
 * widgets and fills the list; from then on a listed chicken exists both as a GridItem in GridItems
 * and as a widget under GridList, and the two have to be changed together. Adding appends to
 * GridItems, and sorting brings list and widgets into the same order. A click leaves as a
 * GridItemClick event, while long presses belong to a behaviour on the widget. Entries from
 * CreateGridItem stay out of GridItems, so refreshing and sorting pass them by.
 */
#include "ui/battle/formation/UIPackage.h"

#include "engine/core/Random.h"
#include "framework/screen/UI.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "ui/battle/formation/EntryGestures.h"
#include "ui/battle/formation/FormationEvents.h"
#include "ui/common/MyButton.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {

void GridItem::DestroyView() {
    // The picture goes before the widget, because it was built on the widget's "3dshow" object.
    // SetGridItemView is what fills hero2D, so an item that never went through it must not come
    // here.
    hero2D->Destroy();
    if (UI) {
        UI->SetActive(false);  // Or this frame's layout would still leave room for it.
        UI->Destroy();
    }
}

namespace UIPackageComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;
using SortOrder = UIPackageComponent::SortOrder;

/// A chicken that was never rated is shown with a random fight power below this.
constexpr int kUnratedFightLimit = 100'000;

// Bound with weak references, so that the button keeps neither the scene nor the entry alive. A
// click that arrives after either is gone publishes nothing.
void OnGridItemClick(const Weak<Scene>& scene, const Weak<GridItem>& item) {
    if (IsAlive(scene) && item) {
        Game::EventSystem().Publish(Events::GridItemClick{scene, item});
    }
}

// Reads hero, Level, TotalFight and UI, so the caller has to fill these in first.
void SetGridItemView(const UIPackageComponent& self, GridItem& item) {
    auto& longPress = *item.UI->GetComponent<UIPackageItemLongPressBehaviour>();
    longPress.DomainScene = self.DomainScene();
    longPress.Hero = item.hero;
    item.UI->GetComponent<MyButton>()->onClick.Add(
        std::bind_front(OnGridItemClick, Weak(self.DomainScene()), Weak(item)));

    const Engine::ReferenceCollector& keys = KeysOf(*item.UI);
    item.hero2D.emplace(keys.Require("3dshow")).Show(*item.hero, false);
    SetText(keys.Require("level"), item.Level);
    UITextHelper::SetShortNumberText(keys.Require("fight"), item.TotalFight);
    SetText(keys.Require("name"), UITextHelper::GetHeroName(*item.hero));
}

Ref<GridItem> MakeGridItem(const UIPackageComponent& self, const Ref<Infos::Hero>& hero,
                           const Handle<GameObject>& parent, GridItemState state) {
    const auto item = MakeRef<GridItem>();
    item->Id = hero->Id;
    item->hero = hero;
    item->Level = PlayerComponentSystem::GetHeroLevel(*PlayerOf(self), hero->Id);
    // The random number stays in the entry and is not written back to the hero. An entry made
    // later for the same chicken draws again and may sort to another place.
    item->TotalFight = hero->TotalFight != 0 ? hero->TotalFight : Engine::Random::Range(1, kUnratedFightLimit);
    item->UI = Engine::Instantiate(*self.GridItemView, parent);
    item->UI->SetActive(true);
    SetGridItemView(self, *item);
    ChangeState(*item, state);
    return item;
}

/// The highest first, and of equals the oldest.
void SortBy(UIPackageComponent& self, int GridItem::* value) {
    // Negating the value turns the ascending sort round while ids still rise. Fights of 500 (id
    // 7), 500 (id 3) and 900 (id 9) give the keys (-900, 9), (-500, 3) and (-500, 7), so the ids
    // come out as 9, 3, 7.
    std::ranges::sort(self.GridItems, {},
                      [value](const Ref<GridItem>& item) { return std::pair(-(*item.*value), item->Id); });
}

void SortByLevel(UIPackageComponent& self) {
    SortBy(self, &GridItem::Level);
}

void SortByFight(UIPackageComponent& self) {
    SortBy(self, &GridItem::TotalFight);
}

/// The views follow the list, after the template.
void ResortGridItemView(const UIPackageComponent& self) {
    for (const Ref<GridItem>& item : self.GridItems) {
        // Sending the widgets to the end one after another, in list order, leaves them in exactly
        // that order behind whatever else the parent holds.
        item->UI->SetAsLastSibling();
    }
}

void SortItems(UIPackageComponent& self) {
    if (self.OrderType == SortOrder::Level) {
        SortByLevel(self);
    } else {
        SortByFight(self);
    }
    ResortGridItemView(self);
}

void RefreshEmptyNote(const UIPackageComponent& self) {
    self.EmptyNote->SetActive(self.GridItems.empty());
}

void ReSortItems(UIPackageComponent& self) {
    // This is the order being switched to, not the present one: coming from Level it is true, so
    // the fight mark goes on and the level mark off.
    const bool byFight = self.OrderType == SortOrder::Level;
    self.OrderType = byFight ? SortOrder::Fight : SortOrder::Level;
    self.LevelOrder->SetActive(!byFight);
    self.FightOrder->SetActive(byFight);
    SortItems(self);
}

}  // namespace

void RefreshUI(UIPackageComponent& self) {
    // The list is emptied before the views go, so GridItems holds no entry whose widget is already
    // destroyed.
    for (const Ref<GridItem>& item : std::exchange(self.GridItems, {})) {
        item->DestroyView();
    }
    for (const auto& [id, hero] : PlayerOf(self)->Player->Heros) {
        if (HeroUtility::IsTeamUp(*hero)) {
            AddGridItem(self, hero, GridItemState::Normal);
        }
    }
    SortItems(self);
    // AddGridItem refreshes the note too, but it never runs when no chicken qualifies, and the
    // note must show then.
    RefreshEmptyNote(self);
}

Ref<GridItem> GetGridItem(const UIPackageComponent& self, int id) {
    const auto found = std::ranges::find(self.GridItems, id, &GridItem::Id);
    return found != self.GridItems.end() ? *found : nullptr;
}

void AddGridItem(UIPackageComponent& self, const Ref<Infos::Hero>& hero, GridItemState state,
                 std::optional<int> index) {
    const Ref<GridItem> item = MakeGridItem(self, hero, self.GridList, state);
    self.GridItems.push_back(item);
    if (index) {
        // The index counts children of GridList, not places in GridItems, where the entry stays at
        // the end either way.
        item->UI->SetSiblingIndex(*index);
    }
    RefreshEmptyNote(self);
}

void RemoveGridItem(UIPackageComponent& self, int id, bool isDestory) {
    // This reference keeps the item alive after it is erased, so its view can still be destroyed.
    // For an unknown id it is null; the list holds no nulls, so nothing is erased.
    const Ref<GridItem> item = GetGridItem(self, id);
    std::erase(self.GridItems, item);
    if (item && isDestory) {
        item->DestroyView();
    }
    RefreshEmptyNote(self);
}

Ref<GridItem> CreateGridItem(const UIPackageComponent& self, const Unit& unit, const Handle<GameObject>& parent,
                             GridItemState state) {
    const auto hero = BattleUnitComponentSystem::GetInfo(*unit.GetParent<BattleUnitComponent>(), true, unit.Id);
    return hero ? MakeGridItem(self, hero, parent, state) : nullptr;
}

void ChangeState(const GridItem& item, GridItemState state) {
    item.UI->Find("gray")->SetActive(state == GridItemState::Gray);
}

void ClearPreview(const UIPackageComponent& self) {
    self.PreviewHolder->DestroyChildren();
    self.PreviewItemHolder->DestroyChildren();
}

void EnableScroll(const UIPackageComponent& self) {
    self.GridScroll->SetEnabled(true);
}

void DisableScroll(const UIPackageComponent& self) {
    self.GridScroll->SetEnabled(false);
}

}  // namespace UIPackageComponentSystem

namespace {

struct UIPackageComponentAwakeSystem final : AwakeSystem<UIPackageComponent> {
    void Awake(UIPackageComponent& self) override {
        self.UI = ScreenKeys(self).Require<Engine::RectTransform>("grid");
        // The remaining widgets are looked up in the collector of "grid" itself, not in that of
        // the screen.
        const Engine::ReferenceCollector& keys = KeysOf(self.UI->Owner());
        self.LevelOrder = keys.Require("level");
        self.FightOrder = keys.Require("fight");
        self.GridScroll = keys.Require<Engine::ScrollRect>("gridlistscroll");
        self.GridList = keys.Require("gridlist");
        self.EmptyNote = keys.Require("empty");
        self.GridItemView = keys.Require("grid_item");
        self.PreviewItemHolder = keys.Require("preview2d");
        self.PreviewHolder = GameObject::Create("PreviewHolder");
        Engine::OnClick(keys.Require("sortBtn"), self, UIPackageComponentSystem::ReSortItems);
        // Comes last, since filling the list needs GridList, GridItemView and EmptyNote.
        UIPackageComponentSystem::RefreshUI(self);
    }
};

struct UIPackageComponentDestorySystem final : DestroySystem<UIPackageComponent> {
    // Awake created this holder itself instead of finding it in the screen, so it has to be
    // destroyed separately.
    void Destroy(UIPackageComponent& self) override { Engine::Destroy(self.PreviewHolder); }
};

}  // namespace

void RegisterUIPackage(TypeList& types) {
    types.Add<UIPackageComponentAwakeSystem, UIPackageComponentDestorySystem>();
}

}  // namespace Kivo
