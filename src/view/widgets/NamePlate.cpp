/*
 * Shows a chicken's name above its head. UIHeroUnitComponent sits on the unit and decides whether
 * the name is wanted, from the player's setting, dragging and the object's visibility. The plate
 * is its child component, created the first time it is shown and afterwards only switched on and
 * off. Events for the setting, visibility, lock state and renaming arrive at the unit's component,
 * which passes them on to the plate if there is one.
 */
#include "view/widgets/NamePlate.h"

#include "engine/ui/Widgets.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Derivation.h"
#include "game/player/HeroUtility.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerEvents.h"
#include "game/unit/UnitComponent.h"
#include "view/cells/UITextHelper.h"
#include "view/model/Bones.h"
#include "view/unit/GameObjectComponent.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace {

using Plate = UIHeroUnitTopNameComponent;

// The plate keeps no hero of its own and reads its parent's, so it has to be a child of
// UIHeroUnitComponent.
const Infos::Hero& HeroOf(const Plate& plate) {
    return *plate.GetParent<UIHeroUnitComponent>()->hero;
}

void Follow(const Plate& plate) {
    // A hidden plate is not moved, so its position is out of date until Show places it again.
    if (plate.ui && plate.target && plate.ui->IsActiveSelf()) {
        plate.ui->SetPosition(plate.target->Position() + plate.localPosition);
    }
}

/// Empty when the scene is not the farm or the chicken is not on it.
Ref<UIHeroUnitComponent> FindWidget(const Ref<Scene>& scene, int heroID) {
    const Ref<UnitComponent> units = scene ? scene->GetComponent<UnitComponent>() : nullptr;
    const Ref<Unit> unit = units ? UnitComponentSystem::GetHero(*units, heroID) : nullptr;
    return unit ? unit->GetComponent<UIHeroUnitComponent>() : nullptr;
}

DromTask<> ReadSetting(UIHeroUnitComponent& self) {
    co_await TimerComponent::Instance->WaitFrameAsync();
    // The unit may be gone after the frame's wait, so this check comes before anything is read
    // from `self`.
    if (!self.IsDisposed()) {
        const Ref<PlayerComponent> player = PlayerComponentUtility::PlayerOf(self);
        // A player without a stored setting counts as having it off.
        const bool on = PlayerComponentSystem::GetSetting(*player, SettingIDs::ShowHeroName).value_or(0) != 0;
        UIHeroUnitComponentSystem::SetShowName(self, on);
    }
}

struct UIHeroUnitComponentAwakeSystem final : AwakeSystem<UIHeroUnitComponent> {
    void Awake(UIHeroUnitComponent& self) override {
        self.hero = UnitSystem::GegHero(*self.GetParent<Unit>());
        ReadSetting(self).Coroutine();
    }
};

struct UIHeroUnitTopNameComponentAwakeSystem final : AwakeSystem<Plate> {
    void Awake(Plate& self) override {
        const Unit& unit = *self.Parent()->GetParent<Unit>();
        // First, because SetName and SetBatting below write into the object that this makes.
        WorldWidgetSystem::Create(self, "battleing_item", BoneHelper::GetBone(unit, UnitAttachType::HPBar));
        // The offset depends on the model type that the hero's parts give. Follow adds it to the
        // target's position.
        self.localPosition =
            BoneHelper::GetAttach(PlayerUtility::GetModelType(HeroOf(self).Parts), UnitAttachType::HPBar);
        // Name and state are read fresh at creation, so changes that came before the plate existed
        // need not be remembered.
        UIHeroUnitTopNameComponentSystem::SetName(self);
        UIHeroUnitTopNameComponentSystem::SetBatting(self);
    }
};

struct UIHeroUnitTopNameComponentUpdateSystem final : UpdateSystem<Plate> {
    void Update(Plate& self) override { Follow(self); }
};

struct UIHeroUnitTopNameComponentDestroySystem final : WorldWidgetSystem::DestroyWidget<Plate> {};

struct ShowHeroName_SetHeroTopName final : AEvent<Events::ShowHeroName> {
    void Run(const Events::ShowHeroName& event) {
        const Ref<UnitComponent> units = event.Scene->GetComponent<UnitComponent>();
        // A scene without a UnitComponent gives an empty list, and the event is ignored.
        for (const Ref<Unit>& hero : units ? units->Heros : std::vector<Ref<Unit>>()) {
            UIHeroUnitComponentSystem::SetShowName(*hero->GetComponent<UIHeroUnitComponent>(), event.isShow);
        }
    }
};

struct SetVisible_SetHeroTopName final : AEvent<Events::VisibleState> {
    void Run(const Events::VisibleState& event) {
        // The event comes for any unit with a scene object, so those without a name widget are
        // passed over.
        if (const auto widget = event.Unit->GetComponent<UIHeroUnitComponent>()) {
            UIHeroUnitComponentSystem::SetVisible(*widget, event.visible);
        }
    }
};

struct LockStateChange_SetHeroTopName final : AEvent<Events::LockStateChange> {
    void Run(const Events::LockStateChange& event) {
        if (const auto widget = FindWidget(event.Scene, event.heroID)) {
            UIHeroUnitComponentSystem::SetLockState(*widget);
        }
    }
};

struct HeroRename_SetHeroTopName final : AEvent<Events::HeroRename> {
    void Run(const Events::HeroRename& event) {
        if (const auto widget = FindWidget(event.Scene, event.heroID)) {
            UIHeroUnitComponentSystem::SetName(*widget);
        }
    }
};

}  // namespace

namespace UIHeroUnitComponentSystem {

// Dragging shows the name even when the setting is off, but a hidden object shows none in either
// case.
bool IsShowTopName(const UIHeroUnitComponent& self) {
    const Unit& unit = *self.GetParent<Unit>();
    return (unit.state == UnitState::Drag || self.showNameFlag) &&
           GameObjectComponentSystem::IsVisible(*unit.GetComponent<GameObjectComponent>());
}

void ShowTopName(UIHeroUnitComponent& self) {
    UIHeroUnitTopNameComponentSystem::Show(*self.AddComponent<Plate>());
    self.showName = true;
}

void HideTopName(UIHeroUnitComponent& self) {
    if (const Ref<Plate> plate = self.GetComponent<Plate>()) {
        UIHeroUnitTopNameComponentSystem::Hide(*plate);
    }
    self.showName = false;
}

void SetShowName(UIHeroUnitComponent& self, bool on) {
    // The same value again changes nothing. This also spares creating or hiding plates when the
    // setting is sent to all chickens.
    if (std::exchange(self.showNameFlag, on) == on) {
        return;
    }
    // Asks for more than the flag: if the setting goes off in the middle of a drag, the plate
    // stays up, and EndDrag hides it.
    if (IsShowTopName(self)) {
        ShowTopName(self);
    } else {
        HideTopName(self);
    }
}

void SetVisible(UIHeroUnitComponent& self, bool visible) {
    if (!visible) {
        HideTopName(self);
    } else if (self.showNameFlag) {
        // Looks at the flag alone, so an object that reappears during a drag with the setting off
        // gets no plate from here.
        ShowTopName(self);
    }
}

// With the setting off, the unit's state must already be Drag when this is called, or the plate
// does not appear.
void BeginDrag(UIHeroUnitComponent& self) {
    if (IsShowTopName(self)) {
        ShowTopName(self);
    }
}

// Does not read the unit's state, so it works whether or not the state has left Drag yet.
void EndDrag(UIHeroUnitComponent& self) {
    if (!self.showNameFlag) {
        HideTopName(self);
    }
}

void SetName(const UIHeroUnitComponent& self) {
    // Without a plate there is nothing to update, as its Awake will read the current name.
    if (const Ref<Plate> plate = self.GetComponent<Plate>()) {
        UIHeroUnitTopNameComponentSystem::SetName(*plate);
    }
}

void SetLockState(const UIHeroUnitComponent& self) {
    if (const Ref<Plate> plate = self.GetComponent<Plate>()) {
        UIHeroUnitTopNameComponentSystem::SetBatting(*plate);
    }
}

}  // namespace UIHeroUnitComponentSystem

namespace UIHeroUnitTopNameComponentSystem {

// Writes the name into all three variants, so SetBatting can switch between them without touching
// the text.
void SetName(const Plate& self) {
    const Engine::ReferenceCollector& keys = Engine::KeysOf(*self.ui);
    const std::string name = UITextHelper::GetHeroName(HeroOf(self));
    Engine::SetText(keys.Require("battle")->Find("name"), name);
    Engine::SetText(keys.Require("normal"), name);
    Engine::SetText(keys.Require("lock")->Find("name"), name);
}

// Exactly one variant is active afterwards. Being in the team wins over being locked: a hero that
// is both shows "battle", one that is only locked shows "lock", and one that is neither shows
// "normal".
void SetBatting(const Plate& self) {
    const Engine::ReferenceCollector& keys = Engine::KeysOf(*self.ui);
    const bool inTeam = HeroUtility::IsBattle(HeroOf(self));
    const bool locked = HeroUtility::IsLocked(HeroOf(self));
    keys.Require("battle")->SetActive(inTeam);
    keys.Require("lock")->SetActive(!inTeam && locked);
    keys.Require("normal")->SetActive(!inTeam && !locked);
}

void Show(const Plate& self) {
    // Has to come before Follow, which skips an inactive plate. Placing it at once keeps it from
    // appearing at its old spot until the next update.
    self.ui->SetActive(true);
    Follow(self);
}

void Hide(const Plate& self) {
    self.ui->SetActive(false);
}

}  // namespace UIHeroUnitTopNameComponentSystem

void RegisterNamePlate(TypeList& types) {
    types.Add<UIHeroUnitComponentAwakeSystem>();
    types.Add<UIHeroUnitTopNameComponentAwakeSystem, UIHeroUnitTopNameComponentUpdateSystem,
              UIHeroUnitTopNameComponentDestroySystem>();
    // These handlers are the way in for changes made elsewhere. BeginDrag and EndDrag have no
    // handler here and are called directly.
    types.Add<ShowHeroName_SetHeroTopName, SetVisible_SetHeroTopName, LockStateChange_SetHeroTopName,
              HeroRename_SetHeroTopName>();
}

}  // namespace Kivo
