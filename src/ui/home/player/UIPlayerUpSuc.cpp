/*
 * Opens a popup when the player's level rises and shows the new level, the raised limits and the
 * diamonds paid. The event handler works out the diamonds from experience that isn't committed yet
 * and passes the sum through `Create` to the awake system, which fills in the widgets. Closing the
 * popup commits the gain, so the sum has to be taken before that.
 */
#include "ui/home/player/UIPlayerUpSuc.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "game/player/Goods.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Progress.h"
#include "game/player/Saturating.h"
#include "view/cells/UIAttrsHelper.h"
#include "view/popups/RewardEffects.h"

namespace Kivo {
namespace {

Handle<GameObject> GetInfoView(const UIPlayerUpSucComponent& self, const Handle<GameObject>& list, int index) {
    return UIAttrsHelper::GetItemGo(list, self.info, index);
}

void SetUI(const UIPlayerUpSucComponent& self, int diamonds) {
    const int level = PlayerComponentUtility::PlayerOf(self)->Player->Level;
    Engine::SetText(self.LevelNum, level);
    // The limits are compared between the reached level and the one just below it, which needs
    // both rows of the table.
    const auto left = PlayerLevelConfigUtility::GetConfig(level - 1);
    const auto reached = PlayerLevelConfigUtility::GetConfig(level);
    if (!left || !reached) {
        return;
    }

    int rows = 0;
    const auto tell = [&](int languageId, int before, int after) {
        // The row index moves on only when a row is used, so the rows stay without gaps. If the
        // first limit stays at 3 and the second goes from 2 to 4, the second takes row 0 and the
        // rows from 1 on are hidden.
        if (before != after) {
            Engine::SetText(GetInfoView(self, self.infoList, rows++), Language::Format(languageId, after));
        }
    };
    tell(LanguageID::MainChickenUpLimit, left->ChickenMain, reached->ChickenMain);
    tell(LanguageID::BattleChickenUpLimit, left->ChickenBattle, reached->ChickenBattle);
    UIAttrsHelper::HideFrom(*self.infoList, rows);
    Engine::SetText(self.RewardsNum, diamonds);
}

void OnReturn(UIPlayerUpSucComponent& self) {
    // Commits before the removal, because the player is reached through the screen.
    PlayerComponentSystem::CheckUpdate(*PlayerComponentUtility::PlayerOf(self));
    UIHelper::Remove(self.DomainScene(), UIType::UIPlayerUpSuc);
}

using UIPlayerUpSucEvent = ScreenCreator<UIType::UIPlayerUpSuc>;

struct UIPlayerUpSucComponentAwakeSystem final : AwakeSystem<UIPlayerUpSucComponent, int> {
    void Awake(UIPlayerUpSucComponent& self, int diamonds) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.LevelNum = keys.Require("lvnum");
        self.infoList = keys.Require("openfunction");
        self.info = keys.Require("info");
        self.ReturnButton = keys.Require("button");
        self.RewardsNum = keys.Require("rewards");
        self.diamond = keys.Require("diamond");
        self.diamondIcon = keys.Require("diamondicon");
        self.diamondNum = keys.Require("diamondnum");
        Engine::OnClick(self.ReturnButton, self, OnReturn);
        SetUI(self, diamonds);
    }
};

struct LevelUpgrade_CreateUpSucUI final : AEvent<EventType::LevelUpgrade> {
    DromTask<> Run(EventType::LevelUpgrade event) {
        // The scene may have gone by the time the event is handled; then there is nowhere to put
        // the popup.
        if (!IsAlive(event.CurrentScene)) {
            co_return;
        }
        // Counted before anything else can commit the gain.
        const int diamonds =
            UIPlayerUpSucComponentSystem::DiamondsOfTheGain(*PlayerComponentUtility::PlayerOf(*event.CurrentScene));
        co_await UIHelper::Create<UIPlayerUpSucComponent>(event.CurrentScene, UIType::UIPlayerUpSuc, UILayer::High,
                                                          diamonds);
    }
};

}  // namespace

// Walks up the levels twice: first to find where the player stood before the gain, then to add up
// what each level left since then pays. Say levels 1, 2 and 3 need 100, 200 and 300 experience and
// pay 10, 20 and 30. With 650 in total, 500 of it pending, and level 4 reached, `before` is 150.
// Level 1 takes 100 of it and the remaining 50 don't fill level 2, so levels 2 and 3 pay 50
// diamonds.
int UIPlayerUpSucComponentSystem::DiamondsOfTheGain(const PlayerComponent& player) {
    // The experience that is still to be announced tells where the player stood before the gain.
    int64_t before =
        int64_t{PlayerComponentSystem::GetTotalExp(player)} - player.updateFlag.Resouces.GetOrDefault(ResouceIDs::EXP);
    const int reached = player.Player->Level;
    int level = 1;
    // The gain left one level at least.
    for (; level < reached - 1; ++level) {
        const auto rank = PlayerLevelConfigUtility::GetConfig(level);
        // A missing row also ends the walk, and the levels from there on count as gained.
        if (!rank || before < rank->Exp) {
            break;
        }
        before -= rank->Exp;
    }

    int diamonds = 0;
    // Goes on from the level found above and stops short of the reached one, which hasn't been
    // left yet.
    for (; level < reached; ++level) {
        if (const auto rank = PlayerLevelConfigUtility::GetConfig(level)) {
            AddSaturating(diamonds, rank->Diamon);
        }
    }
    return diamonds;
}

DromTask<> UIPlayerUpSucComponentSystem::PlayEffect(UIPlayerUpSucComponent& self, PlayerComponent& player,
                                                    int diamondNum) {
    self.diamond->SetActive(true);
    // The player holds the diamonds already, so they are taken off for the counter's start: with
    // 120 held and 20 won it begins at 100.
    const int before = PlayerComponentSystem::GetGoods(player, ResouceIDs::YUANBAO) - diamondNum;
    co_await UIRewardsEffectPopTipsHelper::PlayDiamondEffect(self.DomainScene(), self.diamondIcon->Position(),
                                                             self.diamondNum->GetComponent<Engine::Text>(), before,
                                                             diamondNum);
    // The popup can be closed while the effect is being awaited, and its widgets must not be
    // touched after that.
    if (!self.IsDisposed()) {
        self.diamond->SetActive(false);
    }
}

void RegisterUIPlayerUpSuc(TypeList& types) {
    types.Add<UIPlayerUpSucEvent, UIPlayerUpSucComponentAwakeSystem, LevelUpgrade_CreateUpSucUI>();
}

}  // namespace Kivo
