/*
 * Runs the screen on which the team is formed: its header figures and its buttons for going back,
 * recalling the team and starting the battle. Waking binds the widgets, swaps the top bar for this
 * screen, moves the camera and puts the touch layer and the package beside this component on the
 * same parent. The header does not follow the player's record by itself, so a change to the team
 * has to be followed by RefreshUIHome. Both ways out, back and battle, go through Hide, and
 * destruction brings the top bar back.
 */
#include "ui/battle/formation/UITeamUp.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/MapIndicator.h"
#include "game/battle/view/BattleCamera.h"
#include "game/player/Goods.h"
#include "game/player/Team.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/formation/GridGestures.h"
#include "ui/battle/formation/UIPackage.h"
#include "ui/common/UITopBar.h"
#include "view/cells/UITextHelper.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

using PlayerComponentUtility::PlayerOf;
using UITeamUpComponentSystem::RefreshUIHome;

void MoveCamera(const UITeamUpComponent& self, CameraState state) {
    CameraComponetSystem::ChangeState(*self.DomainScene()->GetComponent<CameraComponent>(), state);
}

/// Also ends the drag that another finger may have under way.
void Hide(const UITeamUpComponent& self) {
    self.GetParent<UI>()->Hide();
    MapIndicatorComponentSystem::HideAll(MapIndicatorComponentSystem::Of(self));
    // Removal stands last because the steps above still need this component and its parent.
    UIHelper::Remove(self.DomainScene(), UIType::UIBattleArray);
}

void BackToHomeUI(const UITeamUpComponent& self) {
    MoveCamera(self, CameraState::InitTeam);
    UIBattleHomeUtility::ShowHomeUI(self.DomainScene());
    // Hide removes the screen, so the camera and the home screen are dealt with while self can
    // still be used.
    Hide(self);
}

// Takes the whole team off the map and out of the record. With an empty team it shows a tip and
// changes nothing.
void RecallTeam(const UITeamUpComponent& self) {
    const Ref<Scene> scene = self.DomainScene();
    PlayerComponent& player = *PlayerOf(self);
    if (PlayerComponentSystem::TeamMemberCount(player) == 0) {
        TipsHelper::CreateTips(scene, LanguageID::NotFoundTeamRecall).Coroutine();
        return;
    }

    MapIndicatorComponentSystem::HideAll(MapIndicatorComponentSystem::Of(self));
    // Grid places, units on the map and the team in the record are separate states, and all three
    // have to be cleared to stay in agreement.
    BattleMapComponentSystem::ResetGridPos(*scene->GetComponent<BattleMapComponent>(), Faction::Player);
    BattleUnitComponentSystem::ClearHero(*scene->GetComponent<BattleUnitComponent>());
    PlayerComponentSystem::ClearTeam(player);
    // Commits the record, and therefore follows ClearTeam.
    PlayerComponentSystem::CheckUpdate(player);

    // Header and package both read the player's record, so they are redrawn only after the team
    // has been cleared there.
    RefreshUIHome(self);
    UIPackageComponentSystem::RefreshUI(*UIBattleHomeUtility::GetPackageUI(scene));
}

void BeginBattle(const UITeamUpComponent& self) {
    // Held in a local because the event is published after Hide has removed the screen, when self
    // should no longer be asked for its scene.
    const Ref<Scene> scene = self.DomainScene();
    // When the check fails the screen stays open and no battle starts.
    if (UIBattleHomeUtility::CheckTeam(scene)) {
        Hide(self);
        Game::EventSystem().Publish(Events::BattleStart{scene});
    }
}

using UITeamUpEvent = ScreenCreator<UIType::UIBattleArray, UITeamUpComponent>;

struct UITeamUpComponetAwakeSystem final : AwakeSystem<UITeamUpComponent> {
    void Awake(UITeamUpComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.GoldText = keys.Require("gold");
        self.DiamondText = keys.Require("diamond");
        self.HeadText = keys.Require("headnum");
        self.LevelObject = keys.Require("LV");
        self.ChickenCountText = keys.Require("chicken");
        self.FightText = keys.Require("power")->Find("num");
        Engine::OnClick(keys.Require("returnBtn"), self, BackToHomeUI);
        Engine::OnClick(keys.Require("recallBtn"), self, RecallTeam);
        Engine::OnClick(keys.Require("battleBtn"), self, BeginBattle);

        UITopBarHelper::Hide(self.DomainScene());
        // Writes into the text handles, so it has to follow the lookups above.
        RefreshUIHome(self);
        MoveCamera(self, CameraState::TeamUp);
        self.Parent()->AddComponent<UIPackageGestureComponent>();
        self.Parent()->AddComponent<UIPackageComponent>();
    }
};

struct UITeamUpComponentDestorySystem final : DestroySystem<UITeamUpComponent> {
    // Undoes the hiding done in Awake. Being tied to destruction, it covers both the way back and
    // the start of a battle.
    void Destroy(UITeamUpComponent& self) override { UITopBarHelper::Show(self.DomainScene()); }
};

}  // namespace

void UITeamUpComponentSystem::RefreshUIHome(const UITeamUpComponent& self) {
    using namespace PlayerComponentSystem;
    const PlayerComponent& player = *PlayerOf(self);
    const Infos::Player& record = *player.Player;
    SetText(self.LevelObject->Find("lvbg"), record.Level);
    SetText(self.GoldText, GetGoods(player, ResouceIDs::GOLD));
    SetText(self.DiamondText, GetGoods(player, ResouceIDs::YUANBAO));
    UITextHelper::SetShortNumberText(self.FightText, GetTeamFight(player));
    // Chickens owned against the most allowed: 12 owned with a limit of 50 reads "12/50".
    SetText(self.HeadText, fmt::format("{}/{}", record.Heros.size(), GlobalConfigUtility::Setup().MaxHeros));
    SetText(self.ChickenCountText,
            fmt::format("{}/{}", TeamMemberCount(player), RankConfigUtility::ChickBattleNum(record.Level)));
}

void RegisterUITeamUp(TypeList& types) {
    types.Add<UITeamUpEvent, UITeamUpComponetAwakeSystem, UITeamUpComponentDestorySystem>();
}

}  // namespace Kivo
