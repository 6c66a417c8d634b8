/*
 * Brings a new player to the farm before each screen test and gives short ways to units, widgets,
 * texts and goods. The constructor logs in, waits for the farm and clears the tutorial away. The
 * helpers look up the current scene or player at every call, so they need a running game with a
 * player logged in.
 */
#pragma once

#include "app/GameTest.h"
#include "engine/ui/Widgets.h"
#include "game/player/Goods.h"
#include "game/player/Ids.h"
#include "game/unit/UnitComponent.h"

namespace Kivo {

/// A new player on the farm, with the tutorial out of the way.
class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        Start();
        Login("farmer");
        RunFor(1500);
        UIHelper::Remove(CurrentScene(), UIType::UIGuidePage);
        PlayerComponentSystem::CompleteGuide(*Player(), GuideIDs::FirstFullMatch);
        PlayerComponentSystem::CompleteGuide(*Player(), GuideIDs::FirstPvpBattle);
        RunFor(1);
    }

    static UnitComponent& Units() { return *CurrentScene()->GetComponent<UnitComponent>(); }
    static Unit& Coop(int id) { return *UnitComponentSystem::GetCoop(Units(), id); }
    static Unit& Chicken() { return *Units().Heros.at(0); }
    static bool IsOpen(std::string_view screen) { return static_cast<bool>(UIHelper::Get(CurrentScene(), screen)); }

    /// Each further key is one of the widget found so far.
    static Handle<GameObject> Widget(std::string_view screen, auto... keys) {
        // Without keys the screen's root object is returned. The screen must be open, and the keys
        // are followed from left to right.
        Handle<GameObject> widget = UIHelper::Get(CurrentScene(), screen)->RootObject;
        ((widget = KeysOf(*widget).Require(keys)), ...);
        return widget;
    }
    static std::string TextOf(const Handle<GameObject>& widget) {
        return widget->GetComponent<Engine::Text>()->GetText();
    }
    static std::string Tip() { return TextOf(Widget(UIType::UITips, "Text")); }
    static void Click(const Handle<GameObject>& button) { button->GetComponent<Engine::Button>()->Click(); }
    static void Confirm() { Click(Widget(UIType::UICommonPopUpTips, "confirm")); }

    static void SetGoods(int id, int amount) {
        // Adding 0 changes no amount and serves to get the entry, whose number is then
        // overwritten.
        PlayerComponentSystem::AddGoodsImpl(*Player()->Player, id, 0)->num = amount;
    }
};

}  // namespace Kivo
