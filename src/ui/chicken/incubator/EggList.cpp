/*
 * Fills the incubator's list of eggs and shows a popup with the name and description of the egg
 * that is clicked. The ids in eggIDs stand in the same order as the entries in eggList, and ItemOf
 * turns a position in one into a child of the other, so adding and removing must change both
 * together. SetEggListUI fills the list from the player's record, and AddEggItem and RemoveEggItem
 * change it one egg at a time.
 */
#include "ui/chicken/incubator/EggList.h"

#include "config/Language.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UI.h"
#include "ui/chicken/incubator/Incubation.h"
#include "view/cells/UIPartHelper.h"

namespace Kivo::UIIncubatorComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

/// Empty for an egg that is not listed.
Handle<GameObject> ItemOf(const UIIncubatorComponent& self, int eggID) {
    const auto found = std::ranges::find(self.eggIDs, eggID);
    // Child 0 is not an egg's entry, hence the added 1: with ids 7, 9 and 12, egg 9 is at index 1
    // and its entry is child 2.
    return found != self.eggIDs.end() ? self.eggList->Child(static_cast<int>(found - self.eggIDs.begin()) + 1)
                                      : nullptr;
}

void SetEggNum(const UIIncubatorComponent& self) {
    SetText(ScreenKeys(self).Require("Num"), std::ssize(self.eggIDs));
    ScreenKeys(self).Require("empty")->SetActive(self.eggIDs.empty());
}

Engine::Rect ScreenRectOf(const Handle<GameObject>& widget) {
    return widget->GetComponent<Engine::RectTransform>()->ScreenRect();
}

/// Above the item when the list has room for it there, else below.
void PlaceInfoPopup(const Engine::ReferenceCollector& keys, const Engine::Rect& item) {
    const Handle<GameObject> popup = keys.Require("egginfoPopup");
    const float popupHeight = ScreenRectOf(popup).Size().y;
    // Centres this far apart make the edges meet. For an item 100 high at y 500 and a popup 200
    // high, half is 150, so the popup's centre goes to 650 if the viewport ends at 700, but to 350
    // if it ends at 640.
    const float half = (item.Size().y + popupHeight) / 2;
    const bool below = item.Center().y + half >= ScreenRectOf(keys.Require("viewport")).max.y;
    const float popupY = item.Center().y + (below ? -half : half);
    popup->SetPosition({popup->Position().x, popupY, popup->Position().z});

    const Handle<GameObject> arrow = keys.Require("jian");
    const Vec2 arrowSize = glm::abs(ScreenRectOf(arrow).Size());
    const Engine::Rect range = ScreenRectOf(keys.Require("rect"));
    const float gap = (arrowSize.y + popupHeight) / 2;
    // Half the arrow's width is kept free at each end: for a range of 100 to 500 and a width of
    // 20, an item at 60 gives 110. std::clamp needs the range to be at least as wide as the arrow.
    const float arrowX = std::clamp(item.Center().x, range.min.x + arrowSize.x / 2, range.max.x - arrowSize.x / 2);
    arrow->SetPosition({arrowX, popupY + (below ? gap : -gap), arrow->Position().z});
    arrow->SetLocalRotation(Engine::FromEuler({0, 0, below ? 0 : 180}));
}

void ShowInfoPopup(const UIIncubatorComponent& self, bool show) {
    ScreenKeys(self).Require("infoClose")->SetActive(show);
    ScreenKeys(self).Require("egginfoPopup")->SetActive(show);
}

void OnInfoPopupClose(UIIncubatorComponent& self) {
    ShowInfoPopup(self, false);
}

void OnEggClick(const UIIncubatorComponent& self, int eggID) {
    const Handle<GameObject> item = ItemOf(self, eggID);
    const Ref<Infos::IncubatorEgg> egg = Infos::Find(PlayerOf(self)->Player->IncubatorEggs, eggID);
    if (!item || !egg) {
        return;
    }
    const auto config = EggConfigUtility::GetConfigs().GetOrDefault(egg->ConfigId);
    if (!config) {
        Log::Warning("egg config not found: {}", egg->ConfigId);
        return;
    }

    const Engine::ReferenceCollector& popup = KeysOf(*ScreenKeys(self).Require("egginfoPopup"));
    SetText(popup.Require("name"), Language::GetString(config->EggName));
    SetText(popup.Require("textinfo"), Language::GetString(config->EggDes));
    // The popup is filled and shown before it is placed, since PlaceInfoPopup measures its present
    // size on the screen.
    ShowInfoPopup(self, true);
    PlaceInfoPopup(ScreenKeys(self), ScreenRectOf(item));
}

}  // namespace

void SetEggListUI(UIIncubatorComponent& self) {
    Engine::OnClick(ScreenKeys(self).Require("infoClose"), self, OnInfoPopupClose);
    for (const auto& [id, egg] : PlayerOf(self)->Player->IncubatorEggs) {
        AddEggItem(self, id);
    }
    SetEggNum(self);
}

void AddEggItem(UIIncubatorComponent& self, int eggID) {
    const Handle<GameObject> item = Engine::Instantiate(*ScreenKeys(self).Require("UIIncubatorEggItem"), self.eggList);
    item->SetActive(true);
    self.eggIDs.push_back(eggID);
    SetEggNum(self);

    const auto config = GetEggConfig(*PlayerOf(self)->Player, eggID);
    if (!config) {
        return;
    }
    UIPartHelper::SetPartPjBg(item, static_cast<int>(config->EggQuality));
    if (const auto icon = Engine::Assets::Load<Engine::Sprite>(config->EggIcon)) {
        KeysOf(*item).Require<Engine::Image>("egg")->sprite = icon;
    } else {
        Log::Warning("egg icon not found: {}", config->EggIcon);
    }
    Engine::OnClick(KeysOf(*item).Require("button"), self,
                    [eggID](UIIncubatorComponent& screen) { OnEggClick(screen, eggID); });
}

void RemoveEggItem(UIIncubatorComponent& self, int eggID) {
    if (const Handle<GameObject> item = ItemOf(self, eggID)) {
        // The entry has to leave the list at once: if it were still a child after its id was
        // erased, ItemOf would return the entry before the right one for the eggs behind it.
        item->DestroyImmediate();
        std::erase(self.eggIDs, eggID);
        SetEggNum(self);
    }
}

}  // namespace Kivo::UIIncubatorComponentSystem
