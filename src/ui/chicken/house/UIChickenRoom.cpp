/*
 * Lists the housed chickens, counts them against the house slots and sells further slots for
 * diamonds. Awake binds the widgets, recalls the order and fills the list from the player's
 * record; afterwards the house passes events on to the public On functions, which change single
 * entries or rate them all. The entries live in a HeroList, which neither counts nor sorts by
 * itself, so whoever changes its members refreshes the count, and the order where it can change.
 */
#include "ui/chicken/house/UIChickenRoom.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Ids.h"
#include "game/player/Progress.h"
#include "ui/chicken/info/UIChickenInfo.h"
#include "ui/chicken/widgets/Dialogs.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace UIChickenRoomComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;
using HeroItem = HeroList::Item;
using OrderType = UIChickenRoomComponent::OrderType;

void SetHouseNum(const UIChickenRoomComponent& self) {
    // The count comes from the list and not from the record, so this has to run after the list has
    // changed. Three entries and eight slots read "3/8".
    const int slots = PlayerComponentSystem::GetHouseSlotNum(*PlayerOf(self));
    SetText(self.heroNum, fmt::format("{}/{}", self.heroItems.Count(), slots));
}

void SortItems(UIChickenRoomComponent& self) {
    // Ids grow with time, so they give the order of arrival.
    self.heroItems.Sort(self.orderType == OrderType::Level ? &HeroItem::level : nullptr);
    self.orderMarks.Show(self.orderType);
}

void OnResortItems(UIChickenRoomComponent& self) {
    self.orderType = self.orderType == OrderType::Level ? OrderType::GetTime : OrderType::Level;
    SortItems(self);
    Choices::Remember(self, SettingIDs::HouseRoomOrder, self.orderType);
}

void OnHero(const UIChickenRoomComponent& self, int heroID) {
    UIChickenInfoHelper::Create(self.DomainScene(), heroID).Coroutine();
}

void SetHeroView(const HeroItem& item) {
    const Engine::ReferenceCollector& keys = KeysOf(*item.view);
    SetText(keys.Require("level"), item.level);
    SetText(keys.Require("name"), UITextHelper::GetHeroName(*item.hero));
    SetText(keys.Require("fight"), item.hero->TotalFight);
}

void AddHeroItem(UIChickenRoomComponent& self, const Ref<Infos::Hero>& hero) {
    const HeroItem& item = self.heroItems.Add(*PlayerOf(self), hero);
    SetHeroView(item);
    // The handler keeps the id and not the item, because adding, removing and sorting move items
    // within the vector.
    Engine::OnClick(KeysOf(*item.view).Require("button"), self,
                    [heroID = item.id](UIChickenRoomComponent& room) { OnHero(room, heroID); });
}

void InitHeroList(UIChickenRoomComponent& self) {
    for (const auto& [id, hero] : PlayerOf(self)->Player->Heros) {
        // A removed parent keeps its other flags.
        if (HeroUtility::IsHousing(*hero) && !HeroUtility::IsDeleted(*hero)) {
            AddHeroItem(self, hero);
        }
    }
    SortItems(self);
    SetHouseNum(self);
}

bool BuySlot(UIChickenRoomComponent& self, cfg::goods::cost price) {
    // The slot is granted only after Pay has succeeded; a failure at either step leaves the number
    // of slots as it was.
    if (!Dialogs::CanAfford(self, price) || !Dialogs::Pay(self, price)) {
        return false;
    }
    PlayerComponentSystem::AddHouseSlotNum(*PlayerOf(self), 1);
    SetHouseNum(self);
    return true;
}

void OnAddSlot(UIChickenRoomComponent& self) {
    // The config is that of the next slot: with two slots bought already, number 3 is looked up. A
    // missing config or a cost of zero or less means that no further slot is for sale.
    const auto slotConfig = UpperlimitConfigUtility::GetAddConfig(PlayerOf(self)->Player->AddHouseSlotNum + 1);
    if (!slotConfig || slotConfig->HenhouseCost <= 0) {
        Dialogs::Tip(self, LanguageID::UpHouseChickenLimit);
        return;
    }
    const cfg::goods::cost price = Dialogs::Diamonds(slotConfig->HenhouseCost);
    // The price is copied into the callback, so the player pays the sum that the question named.
    Dialogs::Confirm(self, Language::Format(LanguageID::CostDiamondUpLimit, price.Num),
                     [price](UIChickenRoomComponent& room) { return BuySlot(room, price); });
}

}  // namespace

void SetActive(const UIChickenRoomComponent& self, bool active) {
    self.ui->SetActive(active);
}

void OnPartUpgrade(UIChickenRoomComponent& self, int /*modelID*/) {
    // A part's level belongs to the player's collection and not to one chicken, so an upgrade can
    // change several entries and all are rated again. Sorting waits until the loop is over because
    // it moves the items being iterated.
    for (HeroItem& item : self.heroItems) {
        HeroList::Rate(*PlayerOf(self), item);
        SetText(KeysOf(*item.view).Require("level"), item.level);
    }
    SortItems(self);
}

void OnEnter(UIChickenRoomComponent& self, int heroID) {
    const Ref<Infos::Hero> hero = PlayerComponentSystem::GetHero(*PlayerOf(self), heroID);
    // HeroList::Add does not look for duplicates, so a chicken that is already listed must be
    // turned away here.
    if (!hero || !HeroUtility::IsHousing(*hero) || self.heroItems.Find(heroID)) {
        return;
    }
    AddHeroItem(self, hero);
    SortItems(self);
    SetHouseNum(self);
}

void OnLeave(UIChickenRoomComponent& self, int heroID) {
    self.heroItems.Remove(heroID);
    SetHouseNum(self);
}

void OnDead(UIChickenRoomComponent& self, int heroID) {
    OnLeave(self, heroID);
}

void OnRename(UIChickenRoomComponent& self, int heroID) {
    if (const Ptr<HeroItem> item = self.heroItems.Find(heroID)) {
        SetText(KeysOf(*item->view).Require("name"), UITextHelper::GetHeroName(*item->hero));
    }
}

void OnRecast(UIChickenRoomComponent& self, int heroID) {
    if (const Ptr<HeroItem> item = self.heroItems.Find(heroID)) {
        SetHeroView(*item);
    }
}

}  // namespace UIChickenRoomComponentSystem

namespace {

using namespace UIChickenRoomComponentSystem;

struct UIChickenRoomComponentAwakeSystem final : AwakeSystem<UIChickenRoomComponent> {
    void Awake(UIChickenRoomComponent& self) override {
        // The component has no screen of its own, so its widgets are found through its parent, the
        // house.
        self.ui = ScreenKeys(*self.Parent()).Require("Chickenhouse");
        const Engine::ReferenceCollector& keys = KeysOf(*self.ui);
        const Engine::ReferenceCollector& collection = KeysOf(*keys.Require("collection"));
        self.heroNum = collection.Require("num");
        self.orderMarks = Choices::OrderMarks(collection);
        self.heroItems = HeroList(keys.Require("havelist"), keys.Require("grid_item"), keys.Require("empty"));
        self.orderType = Choices::Recall(self, SettingIDs::HouseRoomOrder, {OrderType::GetTime}, OrderType::Level);

        Engine::OnClick(collection.Require("addBtn"), self, OnAddSlot);
        Engine::OnClick(collection.Require("classify"), self, OnResortItems);
        UITextHelper::SetRandTips(collection.Require("text"), GlobalConfigUtility::Setup().ChickenRoomLoopTips);
        // This comes last because it uses the list, the count widget, the order marks and the
        // order set above.
        InitHeroList(self);
    }
};

}  // namespace

void RegisterUIChickenRoom(TypeList& types) {
    types.Add<UIChickenRoomComponentAwakeSystem>();
}

}  // namespace Kivo
