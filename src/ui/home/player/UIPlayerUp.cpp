/*
 * Lists the player levels with their diamond rewards and lets the player claim those already
 * reached. The awake system makes one row for each level in the table, stores it in `rows` and has
 * `ShowRow` fill it in. A claim changes the player first and then draws the same row again from
 * the player's record, so no claim state is kept in the screen.
 */
#include "ui/home/player/UIPlayerUp.h"

#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "game/player/Progress.h"

namespace Kivo {
namespace {

/// How much of the way from the level of `rank` to the next the player has come.
float ProgressPast(const Infos::Player& player, const cfg::rank::Rank& rank) {
    // Only the player's current level gives a fraction: at level 5 with 30 of 120 experience the
    // result is 0.25. Levels already passed give 1 and later ones 0. A row that asks for no
    // experience counts as full once reached, which also avoids a division by zero.
    if (player.Level != rank.Id || rank.Exp <= 0) {
        return player.Level >= rank.Id ? 1 : 0;
    }
    return static_cast<float>(player.Exp) / static_cast<float>(rank.Exp);
}

void ShowRow(const UIPlayerUpComponent& self, int level) {
    const PlayerComponent& player = *PlayerComponentUtility::PlayerOf(self);
    const cfg::rank::Rank& rank = *PlayerLevelConfigUtility::GetConfig(level);
    const bool claimed = PlayerComponentSystem::IsGotLevelReward(player, level, LevelRewardFlags::DIAMOND_FLAG);

    // `at` throws for an unknown level, so the row must be stored in `rows` before this is called.
    const Engine::ReferenceCollector& keys = Engine::KeysOf(*self.rows.at(level));
    Engine::SetText(keys.Require("level"), level);
    Engine::SetText(keys.Require("reward"), rank.Diamon);
    // The track climbs from the level below to this one.
    const auto below = PlayerLevelConfigUtility::GetConfig(level - 1);
    // The lowest level has no row below it to climb from, so its track is hidden.
    keys.Require("track")->SetActive(static_cast<bool>(below));
    if (below) {
        keys.Require<Engine::Image>("progress")->SetFillAmount(ProgressPast(*player.Player, *below));
    }
    keys.Require("claim")->SetActive(!claimed && level <= player.Player->Level);
    keys.Require("claimed")->SetActive(claimed);
    keys.Require("locked")->SetActive(level > player.Player->Level);
}

void OnClaim(UIPlayerUpComponent& self, int level) {
    PlayerComponent& player = *PlayerComponentUtility::PlayerOf(self);
    // Commits only if the claim succeeded. The row is redrawn in both cases.
    if (PlayerComponentSystem::ClaimLevelDiamonds(player, level)) {
        PlayerComponentSystem::CheckUpdate(player);
    }
    ShowRow(self, level);
}

void OnReturn(UIPlayerUpComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIPlayerUp);
}

using UIPlayerUpEvent = ScreenCreator<UIType::UIPlayerUp>;

struct UIPlayerUpComponentAwakeSystem final : AwakeSystem<UIPlayerUpComponent> {
    void Awake(UIPlayerUpComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        Engine::OnClick(keys.Require("autoClose"), self, OnReturn);

        for (const cfg::rank::Rank& rank : PlayerLevelConfigUtility::GetConfigs()) {
            const Handle<GameObject> row = Engine::Instantiate(*keys.Require("item"), keys.Require("content"));
            row->SetActive(true);
            // Each new row goes in front of the earlier ones, so levels read as 1, 2, 3 are shown
            // as 3, 2, 1.
            row->SetAsFirstSibling();
            self.rows[rank.Id] = row;
            // Captures the level number alone; the click finds the row and the table entry again
            // through it.
            Engine::OnClick(Engine::KeysOf(*row).Require("claim"), self,
                            [level = rank.Id](UIPlayerUpComponent& screen) { OnClaim(screen, level); });
            ShowRow(self, rank.Id);
        }
    }
};

}  // namespace

DromTask<> UIPlayerHelper::CreateUpUI(Ref<Scene> domainScene) {
    co_await UIHelper::Create<UIPlayerUpComponent>(domainScene, UIType::UIPlayerUp, UILayer::High);
}

void RegisterUIPlayerUp(TypeList& types) {
    types.Add<UIPlayerUpEvent, UIPlayerUpComponentAwakeSystem>();
}

}  // namespace Kivo
