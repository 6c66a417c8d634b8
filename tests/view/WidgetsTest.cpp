#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/player/HeroUtility.h"
#include "view/ViewTest.h"
#include "view/widgets/BuildingWidgets.h"
#include "view/widgets/CountDown.h"
#include "view/widgets/EggClock.h"
#include "view/widgets/NamePlate.h"

namespace Kivo {
namespace {

using Engine::KeysOf;

class WorldWidgets : public ViewTest {
protected:
    WorldWidgets() {
        LoadFarm();
        player->Player->IncubatorSlots.clear();
        Testing::Edit(tables->TbEgg, 1).OpenTime = 100;
        Testing::Edit(tables->TbEgg, 1).AutoOpenTime = 7200;
        Testing::Edit(tables->TbEgg, 2).AutoOpenTime = 100;
        Testing::Edit(tables->TbEgg, 3).AutoOpenTime = 0;
    }

    static std::vector<Handle<GameObject>> Shown() {
        std::vector<Handle<GameObject>> widgets = StaticObjects::Find()->WorldCanvas->Children();
        std::erase_if(widgets, [](const auto& widget) { return !widget->IsActiveSelf(); });
        return widgets;
    }

    static float ClockValue() { return KeysOf(*Shown().at(0)).Require<Engine::Image>("clockprogress")->FillAmount(); }

    void SkipSeconds(int seconds) {
        Engine::Time::ShiftDeviceClock(seconds * 1000);
        Tick(2);
    }

    Infos::IncubatorSlot& Incubate(int slotId, int eggConfigId, int secondsAgo) const {
        const auto egg = player->Player->IncubatorEggs[slotId] = MakeRef<Infos::IncubatorEgg>();
        egg->ConfigId = eggConfigId;
        const auto slot = player->Player->IncubatorSlots[slotId] = MakeRef<Infos::IncubatorSlot>();
        slot->EggID = slotId;
        slot->BeginTime = TimeHelper::ClientNowSeconds() - secondsAgo;
        return *slot;
    }

    std::pair<int, float> IncubatorProgress() const {
        const SlotProgress slot = UIIncubatorUnitComponentSystem::GetTimeProgress(*player->Player).value();
        return {slot.contentId, slot.progress};
    }
};

TEST_F(WorldWidgets, AnEggsClockFillsAndGoesWhenTheEggIsRipeOrGone) {
    AddEgg(50)->AddComponent<UIEggUnitComponent>();
    Tick(2);
    SkipSeconds(50);
    EXPECT_FLOAT_EQ(ClockValue(), 0.5f);
    SkipSeconds(50);
    EXPECT_TRUE(Shown().empty());

    AddEgg(51)->AddComponent<UIEggUnitComponent>();
    AddEgg(52)->AddComponent<UIEggUnitComponent>();
    AddEgg(53)->AddComponent<UIEggUnitComponent>();
    player->Player->Eggs.at(52)->Speeded = true;
    UnitComponentSystem::RemoveEgg(*units, 53);
    Tick(2);
    EXPECT_EQ(Shown().size(), 1);
    UnitComponentSystem::RemoveEgg(*units, 51);
    SkipSeconds(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(WorldWidgets, AHiddenEggGetsItsClockWhenItAppears) {
    const Ref<Unit> egg = AddEgg(50);
    egg->AddComponent<UIEggUnitComponent>();
    ObjectOf(*egg)->SetActive(false);
    Tick(5);
    EXPECT_TRUE(Shown().empty());

    ObjectOf(*egg)->SetActive(true);
    Tick(2);
    EXPECT_EQ(Shown().size(), 1);
}

TEST_F(WorldWidgets, TheIncubatorFollowsTheSlotThatRipensFirst) {
    EXPECT_FALSE(UIIncubatorUnitComponentSystem::GetTimeProgress(*player->Player));

    Infos::IncubatorSlot& slow = Incubate(1, 1, 1800);
    EXPECT_EQ(IncubatorProgress(), std::pair(1, 0.25f));
    slow.AdTimes = 1;
    EXPECT_EQ(IncubatorProgress(), std::pair(1, 0.75f));
    Incubate(2, 2, 50);
    EXPECT_EQ(IncubatorProgress(), std::pair(2, 0.5f));
    slow.Speeded = true;
    EXPECT_EQ(IncubatorProgress(), std::pair(1, 1.0f));
}

TEST_F(WorldWidgets, TheIncubatorSkipsASlotWithoutItsEggAndTakesNoDurationAsRipe) {
    Incubate(1, 1, 0);
    player->Player->IncubatorEggs.erase(1);
    Incubate(2, 3, -60);
    EXPECT_EQ(IncubatorProgress(), std::pair(3, 1.0f));
}

TEST_F(WorldWidgets, TheIncubatorShowsAClockThenTheEggThenNothing) {
    AddBuilding(UnitType::Incubator, StaticObjects::Find()->Incubator)->AddComponent<UIIncubatorUnitComponent>();
    AddBuilding(UnitType::House, StaticObjects::Find()->House)->AddComponent<UICloneUnitComponent>();
    Infos::IncubatorSlot& slot = Incubate(1, 2, 25);
    Tick(2);
    EXPECT_FLOAT_EQ(ClockValue(), 0.25f);

    SkipSeconds(75);
    ASSERT_EQ(Shown().size(), 1);
    const Handle<GameObject> icon = KeysOf(*Shown()[0]).Require("egg")->Find("egg");
    EXPECT_TRUE(icon->IsActiveInHierarchy());
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite->Path(), tables->TbEgg.Get(2).EggIcon);

    slot.EggID = 0;
    SkipSeconds(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(WorldWidgets, ANameShowsWhileCarriedOrSwitchedOnButNeverOverAHiddenChicken) {
    const Ref<Unit> chicken = AddChicken(*NewHero());
    UIHeroUnitComponent& widget = *chicken->AddComponent<UIHeroUnitComponent>();
    const GameObjectComponent& view = *chicken->GetComponent<GameObjectComponent>();
    Tick(2);
    EXPECT_TRUE(Shown().empty());

    chicken->state = UnitState::Drag;
    UIHeroUnitComponentSystem::BeginDrag(widget);
    EXPECT_EQ(Shown().size(), 1);
    chicken->state = UnitState::Idle;
    UIHeroUnitComponentSystem::EndDrag(widget);
    EXPECT_TRUE(Shown().empty());

    GameObjectComponentSystem::SetVisible(view, false);
    Game::EventSystem().Publish(Events::ShowHeroName{scene, true});
    EXPECT_TRUE(Shown().empty());
    GameObjectComponentSystem::SetVisible(view, true);
    UIHeroUnitComponentSystem::EndDrag(widget);
    EXPECT_EQ(Shown().size(), 1);
}

TEST_F(WorldWidgets, ANamePlateFollowsRenamesAndMarks) {
    PlayerComponentSystem::SetSetting(*player, SettingIDs::ShowHeroName, 1);
    const Ref<Infos::Hero> hero = NewHero();
    AddChicken(*hero)->AddComponent<UIHeroUnitComponent>();
    Tick(2);
    const Engine::ReferenceCollector& plate = KeysOf(*Shown().at(0));
    const auto lookAfterFlag = [&](HeroFlagType flag) {
        HeroUtility::SetFlag(*hero, flag);
        Game::EventSystem().Publish(Events::LockStateChange{scene, hero->Id});
        std::string look;
        for (const char* key : {"normal", "lock", "battle"}) {
            look += plate.Require(key)->IsActiveSelf() ? key : "";
        }
        return look;
    };

    EXPECT_EQ(lookAfterFlag(HeroFlagType::None), "normal");
    EXPECT_EQ(lookAfterFlag(HeroFlagType::Locked), "lock");
    EXPECT_EQ(lookAfterFlag(HeroFlagType::Battle), "battle");

    PlayerComponentSystem::RenameHero(*player, hero->Id, "{0}");
    for (const Handle<Engine::Text>& text : plate.Owner().GetComponentsInChildren<Engine::Text>()) {
        EXPECT_EQ(text->GetText(), "{0}");
    }
}

}  // namespace
}  // namespace Kivo
