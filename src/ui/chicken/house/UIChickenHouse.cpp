/*
 * Runs the chicken house screen: opens it on a tap, switches between its two tabs and hands game
 * events to them. Awake recalls the tab last chosen and applies it; a later click goes through the
 * two-argument SetTabState, which also remembers the choice. The event handlers reach a tab
 * through Forward, which looks the house up in the event's scene, so an event without an open
 * house or without that tab has no effect.
 */
#include "ui/chicken/house/UIChickenHouse.h"

#include "game/player/Ids.h"
#include "game/player/PlayerEvents.h"
#include "game/world/WorldEvents.h"
#include "ui/chicken/house/UIChickenRoom.h"
#include "ui/chicken/house/UIClone.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace UIChickenHouseComponentSystem {
namespace {

namespace Room = UIChickenRoomComponentSystem;
namespace Clone = UICloneComponentSystem;
using TabState = UIChickenHouseComponent::TabState;

// Applies the current tabState without comparing or storing it. Anything but Room counts as the
// clone tab, so the two check marks are always opposite.
void SetTabState(UIChickenHouseComponent& self) {
    const bool inRoom = self.tabState == TabState::Room;
    Choices::SetTabCheckState(self.roomTab, inRoom);
    Choices::SetTabCheckState(self.cloneTab, !inRoom);

    if (inRoom) {
        self.AddComponent<UIChickenRoomComponent>();
    } else {
        self.AddComponent<UICloneComponent>();
    }
    // Looked up after the selected tab was added, so a new tab is shown in the same pass. The
    // other tab may not have been made yet, hence both checks.
    if (const auto room = self.GetComponent<UIChickenRoomComponent>()) {
        Room::SetActive(*room, inRoom);
    }
    if (const auto list = self.GetComponent<UICloneComponent>()) {
        Clone::SetActive(*list, !inRoom);
    }
}

void SetTabState(UIChickenHouseComponent& self, TabState tabState) {
    // std::exchange stores the new state and returns the old one, so a click on the tab that is
    // already open changes nothing and saves nothing.
    if (std::exchange(self.tabState, tabState) != tabState) {
        SetTabState(self);
        Choices::Remember(self, SettingIDs::HouseTab, tabState);
    }
}

void OnRoomTab(UIChickenHouseComponent& self) {
    SetTabState(self, TabState::Room);
}

void OnCloneTab(UIChickenHouseComponent& self) {
    SetTabState(self, TabState::Clone);
}

void OnReturn(UIChickenHouseComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIChickenHouse);
}

/// Refreshes one tab of the scene's house, if the house is open and has made that tab.
template <class Tab>
void Forward(const Ref<Scene>& scene, void (*refresh)(Tab&, int), int id) {
    const Ref<UIChickenHouseComponent> house = UIChickenHouseHelper::Get(scene);
    if (const Ref<Tab> tab = house ? house->GetComponent<Tab>() : nullptr) {
        refresh(*tab, id);
    }
}

}  // namespace
}  // namespace UIChickenHouseComponentSystem

namespace {

using namespace UIChickenHouseComponentSystem;

using UIChickenHouseEvent = ScreenCreator<UIType::UIChickenHouse, UIChickenHouseComponent>;

struct UIChickenHouseComponentAwakeSystem final : AwakeSystem<UIChickenHouseComponent> {
    void Awake(UIChickenHouseComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.roomTab = KeysOf(*keys.Require("tab")).Require("chickenhouse");
        self.cloneTab = KeysOf(*keys.Require("tab")).Require("clone");
        self.tabState = Choices::Recall(self, SettingIDs::HouseTab, {TabState::Room}, TabState::Clone);

        Engine::OnClick(keys.Require("returnBtn"), self, OnReturn);
        Choices::SetTabOnClick(self.roomTab, self, OnRoomTab);
        Choices::SetTabOnClick(self.cloneTab, self, OnCloneTab);
        // The one-argument form is needed here: tabState already holds the recalled value, so the
        // other overload would see no change and add no tab.
        SetTabState(self);
    }
};

struct TouchClick_House final : AEvent<Events::TouchClick> {
    void Run(const Events::TouchClick& event) {
        if (event.Unit->type == UnitType::House) {
            UIChickenHouseHelper::Create(event.Unit->DomainScene()).Coroutine();
        }
    }
};

struct PartUpgrade_RefreshChickenHouseUI final : AEvent<Events::PartUpgrade> {
    void Run(const Events::PartUpgrade& event) {
        Forward(event.Scene, Room::OnPartUpgrade, event.modelID);
        Forward(event.Scene, Clone::OnPartUpgrade, event.modelID);
    }
};

struct HeroDeadHouse_RefreshChickenHouseUI final : AEvent<Events::HeroDead> {
    void Run(const Events::HeroDead& event) {
        Forward(event.Scene, Room::OnDead, event.heroID);
        Forward(event.Scene, Clone::OnDead, event.heroID);
    }
};

struct HeroEnterHouse_RefreshChickenHouseUI final : AEvent<Events::HeroEnterHouse> {
    void Run(const Events::HeroEnterHouse& event) { Forward(event.Scene, Room::OnEnter, event.heroID); }
};

struct HeroLeaveHouse_RefreshChickenHouseUI final : AEvent<Events::HeroLeaveHouse> {
    // The clone list is not told, as it lists chickens whether or not they are housed.
    void Run(const Events::HeroLeaveHouse& event) { Forward(event.Scene, Room::OnLeave, event.heroID); }
};

struct HeroRecast_RefreshChickenHouseUI final : AEvent<Events::HeroRecast> {
    void Run(const Events::HeroRecast& event) {
        // This reaches the clone list only as a tab of the house; as a screen of its own it has a
        // HeroRecast handler in UIClone.cpp.
        Forward(event.Scene, Room::OnRecast, event.heroID);
        Forward(event.Scene, Clone::OnRecast, event.heroID);
    }
};

struct HeroRename_RefreshChickenHouseUI final : AEvent<Events::HeroRename> {
    void Run(const Events::HeroRename& event) {
        Forward(event.Scene, Room::OnRename, event.heroID);
        Forward(event.Scene, Clone::OnRename, event.heroID);
    }
};

}  // namespace

// The scene is taken by value so that the coroutine frame holds its own Ref while it is suspended.
DromTask<> UIChickenHouseHelper::Create(Ref<Scene> domainScene) {
    co_await UIHelper::Create(domainScene, UIType::UIChickenHouse, UILayer::Mid);
}

Ref<UIChickenHouseComponent> UIChickenHouseHelper::Get(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIChickenHouseComponent>(domainScene, UIType::UIChickenHouse);
}

void RegisterUIChickenHouse(TypeList& types) {
    // The systems above are local to this file, so one that is added there must be added to this
    // list too.
    types.Add<UIChickenHouseEvent, UIChickenHouseComponentAwakeSystem, TouchClick_House,
              PartUpgrade_RefreshChickenHouseUI, HeroDeadHouse_RefreshChickenHouseUI,
              HeroEnterHouse_RefreshChickenHouseUI, HeroLeaveHouse_RefreshChickenHouseUI,
              HeroRecast_RefreshChickenHouseUI, HeroRename_RefreshChickenHouseUI>();
}

}  // namespace Kivo
