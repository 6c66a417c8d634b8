/*
 * Lists the player's chickens that are not deleted, and lets the player rename, give up or recast
 * one. Each entry opens a panel for its chicken, whose id stays in PopDnaID; confirming there
 * rolls the recast and then pays. Awake binds the widgets, recalls the order and fills the list,
 * and the public On functions later update the entries and the panel. The same component serves as
 * a tab of the house, which forwards events to it, or as its own screen, which the two event
 * handlers near the end look up.
 */
#include "ui/chicken/house/UIClone.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Ids.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Progress.h"
#include "game/world/Farm.h"
#include "game/world/hole/ThrowIn.h"
#include "ui/chicken/widgets/Dialogs.h"
#include "ui/chicken/widgets/PartCells.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace UICloneComponentSystem {
namespace {

using PlayerComponentSystem::GetCloneCost;
using PlayerComponentUtility::PlayerOf;
using DnaItem = HeroList::Item;
using SortOrder = UICloneComponent::SortOrder;

/// By `SortOrder`.
constexpr std::array kSortKeys{&DnaItem::level, &DnaItem::pj, &DnaItem::fight};

void SortItems(UICloneComponent& self) {
    // The enum value is the index into kSortKeys, so the two must keep the same order; `at` throws
    // for a value beyond the array.
    self.DnaItems.Sort(kSortKeys.at(static_cast<size_t>(self.OrderType)));
    self.OrderMarks.Show(self.OrderType);
}

void ReSortItems(UICloneComponent& self) {
    // Steps through the orders and wraps round: Fight is 2, and (2 + 1) % 3 gives 0, which is
    // Level.
    self.OrderType = static_cast<SortOrder>((static_cast<size_t>(self.OrderType) + 1) % kSortKeys.size());
    SortItems(self);
    Choices::Remember(self, SettingIDs::CloneOrder, self.OrderType);
}

int GetMaxDnaNum(const UICloneComponent& self) {
    // The limit is raised to the count when more are listed, so twelve chickens with a limit of
    // ten read "12/12".
    return std::max(PlayerComponentSystem::GetMaxHeroNum(*PlayerOf(self)), self.DnaItems.Count());
}

void SetDnaNum(const UICloneComponent& self) {
    SetText(self.DnaNum, fmt::format("{}/{}", self.DnaItems.Count(), GetMaxDnaNum(self)));
}

/// `itemGo` is an entry or the panel.
void SetDnaPartsView(const UICloneComponent& self, const Infos::Hero& hero, const GameObject& itemGo) {
    SetText(KeysOf(itemGo).Require("power"), hero.TotalFight);
    PartCells::Show(*PlayerOf(self), KeysOf(*KeysOf(itemGo).Require("part")), hero);
}

// The panel

void SetPopPanel(const UICloneComponent& self, const Infos::Hero& hero) {
    const Engine::ReferenceCollector& keys = KeysOf(*self.PopPanel);
    SetText(keys.Require("title"), UITextHelper::GetHeroName(hero));
    // A chicken without a price is shown with zero diamonds, but OnPopConfirm asks for the price
    // again and does nothing for it.
    Dialogs::ShowPrice(keys.Require("text"), GetCloneCost(hero).value_or(Dialogs::Diamonds(0)));
    SetDnaPartsView(self, hero, *self.PopPanel);
}

void OnPopPanel(UICloneComponent& self, int heroID) {
    // The id must be listed, as the result is used unchecked. The entry buttons that lead here
    // belong to listed chickens and are destroyed with their entries.
    const DnaItem& item = *self.DnaItems.Find(heroID);
    self.PopDnaID = heroID;
    SetPopPanel(self, *item.hero);
    self.PopPicture->Show(*item.hero, false);
    self.PopPanel->SetActive(true);
}

void OnPopHide(UICloneComponent& self) {
    self.PopPanel->SetActive(false);
}

void OnPopConfirm(UICloneComponent& self) {
    // The chicken may have left the list since the panel opened, so it and its price are looked up
    // again. The price is a copy, taken before the roll changes the chicken.
    const Ptr<DnaItem> item = self.DnaItems.Find(self.PopDnaID);
    const auto price = item ? GetCloneCost(*item->hero) : std::nullopt;
    if (!price || !Dialogs::CanAfford(self, *price)) {
        return;
    }

    // The roll can still fail and the payment no longer, so the roll comes first.
    if (PlayerComponentSystem::RecastHero(*PlayerOf(self), self.PopDnaID) && Dialogs::Pay(self, *price)) {
        Dialogs::Tip(self, LanguageID::RecastSuccess);
    }
}

// Giving up and renaming

void DeleteDnaItem(UICloneComponent& self, int heroID) {
    self.DnaItems.Remove(heroID);
    SetDnaNum(self);
    if (self.PopDnaID == heroID) {
        OnPopHide(self);
    }
}

void DeleteDna(UICloneComponent& self, int heroID) {
    Dialogs::Confirm(self, Language::GetString(LanguageID::DeleteDnaTips), [heroID](UICloneComponent& list) {
        // Checked when the player confirms and not when the question appears, since the chicken's
        // state may have changed meanwhile. The callback returns true in either case, also when
        // the removal was refused.
        if (MatchHelper::CheckCanDelete(*PlayerOf(list), *list.DomainScene(), heroID)) {
            MatchHelper::RemoveHeroNoEffect(*PlayerOf(list), Farm::Units(list), heroID);
            DeleteDnaItem(list, heroID);
        }
        return true;
    });
}

void OnPopDelete(UICloneComponent& self) {
    DeleteDna(self, self.PopDnaID);
}

void RenameDna(UICloneComponent& self, int heroID) {
    Dialogs::Rename(self, *self.DnaItems.Find(heroID)->hero);
}

// The entries

void SetDnaItemView(UICloneComponent& self, const DnaItem& item) {
    const Engine::ReferenceCollector& keys = KeysOf(*item.view);
    SetDnaPartsView(self, *item.hero, *item.view);
    SetText(keys.Require("name"), UITextHelper::GetHeroName(*item.hero));

    const bool inTeam = HeroUtility::IsBattle(*item.hero);
    const bool locked = HeroUtility::IsLocked(*item.hero);
    // Exactly one of the three is active: a chicken in the team shows only "battleing" even when
    // it is locked, and the delete button needs it to be neither locked nor in the team.
    keys.Require("battleing")->SetActive(inTeam);
    keys.Require("lock")->SetActive(locked && !inTeam);
    keys.Require("delBtn")->SetActive(!locked && !inTeam);

    const auto bind = [&](const Handle<GameObject>& button, void (*action)(UICloneComponent&, int)) {
        // The handler copies the action and the id, because it outlives this function, while what
        // `bind` captures by reference does not.
        Engine::OnClick(button, self, [action, heroID = item.id](UICloneComponent& list) { action(list, heroID); });
    };
    bind(keys.Require("delBtn"), DeleteDna);
    bind(keys.Require("renameBtn"), RenameDna);
    bind(keys.Require("popBtn"), OnPopPanel);
    for (const int slot : PartType::kSlots) {
        const Handle<GameObject> cell = KeysOf(*keys.Require("part")).Require(PartCells::KeyOf(slot));
        bind(KeysOf(*cell).Require("button"), OnPopPanel);
    }
}

void RefreshDnaPartViews(const UICloneComponent& self, DnaItem& item) {
    // Rated first, so that a sort after this sees the new sums. The panel is refreshed too if it
    // last showed this chicken, because its price and parts come from the same hero.
    HeroList::Rate(*PlayerOf(self), item);
    SetDnaPartsView(self, *item.hero, *item.view);
    if (self.PopDnaID == item.id) {
        SetPopPanel(self, *item.hero);
    }
}

void InitDnaListUI(UICloneComponent& self) {
    const Ref<PlayerComponent> player = PlayerOf(self);
    for (const auto& [id, hero] : player->Player->Heros) {
        if (!HeroUtility::IsDeleted(*hero)) {
            SetDnaItemView(self, self.DnaItems.Add(*player, hero));
        }
    }
    SortItems(self);
    SetDnaNum(self);
}

void OnReturn(UICloneComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIClone);
}

}  // namespace

void SetActive(const UICloneComponent& self, bool active) {
    self.ui->SetActive(active);
}

void OnPartUpgrade(UICloneComponent& self, int /*modelID*/) {
    for (DnaItem& item : self.DnaItems) {
        RefreshDnaPartViews(self, item);
    }
    // Of the three keys only the level depends on the player's collection; pj comes from the part
    // configs and fight was stored at listing, so the other orders stay as they are.
    if (self.OrderType == SortOrder::Level) {
        SortItems(self);
    }
}

void OnDead(UICloneComponent& self, int heroID) {
    DeleteDnaItem(self, heroID);
}

void OnRename(UICloneComponent& self, int heroID) {
    const Ptr<DnaItem> item = self.DnaItems.Find(heroID);
    if (!item) {
        return;
    }
    SetText(KeysOf(*item->view).Require("name"), UITextHelper::GetHeroName(*item->hero));
    if (self.PopDnaID == heroID) {
        SetPopPanel(self, *item->hero);
    }
}

void OnRecast(UICloneComponent& self, int heroID) {
    if (const Ptr<DnaItem> item = self.DnaItems.Find(heroID)) {
        RefreshDnaPartViews(self, *item);
    }
}

}  // namespace UICloneComponentSystem

namespace {

using namespace UICloneComponentSystem;

using UICloneEvent = ScreenCreator<UIType::UIClone, UICloneComponent>;

struct UICloneComponentAwakeSystem final : AwakeSystem<UICloneComponent> {
    void Awake(UICloneComponent& self) override {
        // As its own screen the component has a UI parent and finds its widgets through itself; as
        // a tab it finds them through the house.
        self.ui = ScreenKeys(self.GetParent<UI>() ? self : *self.Parent()).Require("Clone");
        const Engine::ReferenceCollector& keys = KeysOf(*self.ui);
        Engine::OnClick(keys.Require("returnBtn"), self, OnReturn);

        self.PopPanel = keys.Require("clonePop");
        const Engine::ReferenceCollector& pop = KeysOf(*self.PopPanel);
        // OnPopPanel uses the picture without a check, so it is made before InitDnaListUI binds
        // the buttons that open the panel.
        self.PopPicture.emplace(pop.Require("3dshow"));
        Engine::OnClick(pop.Require("delBtn"), self, OnPopDelete);
        Engine::OnClick(pop.Require("confirmBtn"), self, OnPopConfirm);
        Engine::OnClick(pop.Require("closeBtn"), self, OnPopHide);

        const Engine::ReferenceCollector& down = KeysOf(*keys.Require("down"));
        self.DnaNum = down.Require("chickennum");
        self.OrderMarks = Choices::OrderMarks(down);
        self.DnaItems = HeroList(down.Require("chickenlist"), down.Require("UICloneDnaItem"), down.Require("empty"));
        self.OrderType =
            Choices::Recall(self, SettingIDs::CloneOrder, {SortOrder::Level, SortOrder::Pj}, SortOrder::Fight);
        Engine::OnClick(down.Require("classify"), self, ReSortItems);
        UITextHelper::SetRandTips(down.Require("text"), GlobalConfigUtility::Setup().CloneLoopTips);
        InitDnaListUI(self);
    }
};

struct HeroRecast_RefreshCloneUI final : AEvent<Events::HeroRecast> {
    void Run(const Events::HeroRecast& event) {
        // GetClone looks only for the separate screen. A tab in the house is served by the house's
        // own handler, so one event is not applied twice to the same list.
        if (const Ref<UICloneComponent> list = UICloneHelper::GetClone(event.Scene)) {
            OnRecast(*list, event.heroID);
        }
    }
};

struct HeroRename_RefreshCloneUI final : AEvent<Events::HeroRename> {
    void Run(const Events::HeroRename& event) {
        if (const Ref<UICloneComponent> list = UICloneHelper::GetClone(event.Scene)) {
            OnRename(*list, event.heroID);
        }
    }
};

}  // namespace

DromTask<> UICloneHelper::CreateClone(Ref<Scene> domainScene) {
    co_await UIHelper::Create(domainScene, UIType::UIClone, UILayer::Mid);
}

Ref<UICloneComponent> UICloneHelper::GetClone(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UICloneComponent>(domainScene, UIType::UIClone);
}

void RegisterUIClone(TypeList& types) {
    types.Add<UICloneEvent, UICloneComponentAwakeSystem, HeroRecast_RefreshCloneUI, HeroRename_RefreshCloneUI>();
}

}  // namespace Kivo
