/*
 * Fills the battle home: a list of the ten levels around the player's current one, and buttons
 * that lead to the team, the chapters, the fight or back. Awake looks up the widgets, binds the
 * buttons and calls RefreshUI, which can be called again later and rebuilds the list from the
 * player's record. Starting a fight passes through CheckTeam, then hides this screen and publishes
 * BattleStart, which the fight screen answers.
 */
#include "ui/battle/UIBattleHome.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "game/battle/BattleEvents.h"
#include "game/player/Goods.h"
#include "game/player/Team.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/UISelectChapter.h"
#include "ui/battle/formation/GridGestures.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace UIBattleHomeComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

/// The icon of the level's first reward; empty when it has none.
Handle<GameObject> RewardIcon(const GameObject& entry, const cfg::level::Level& level) {
    // Gold comes before diamonds and diamonds before the egg, so a level with several rewards
    // shows just the first of them: 50 gold and an egg give the gold icon.
    const GameObject& icons = *entry.Find("rewards/rewardslist/rewards_item");
    if (level.Gold != 0) {
        return icons.Find("gold");
    }
    if (level.Diamon != 0) {
        return icons.Find("diamond");
    }
    if (level.Egg == 0) {
        return nullptr;
    }

    const Handle<GameObject> icon = icons.Find("chicken");
    // The icon keeps the template's sprite when the egg has no config or no icon path of its own.
    if (const auto egg = EggConfigUtility::GetConfigs().GetOrDefault(level.Egg); egg && !egg->EggIcon.empty()) {
        icon->GetComponent<Engine::Image>()->sprite = Engine::Assets::Load<Engine::Sprite>(egg->EggIcon);
    }
    return icon;
}

void ShowRewardList(const GameObject& entry, int current, int level) {
    // Levels behind the current one show no reward. A level without a config row is treated alike:
    // its entry stays, but its reward area is left as it was.
    const auto row = level >= current ? LevelConfigUtility::GetConfig(level) : nullptr;
    if (const Handle<GameObject> icon = row ? RewardIcon(entry, *row) : nullptr) {
        entry.Find("rewards")->SetActive(true);
        icon->SetActive(true);
    }
}

void OnTeamUp(const UIBattleHomeComponent& self) {
    UIBattleHomeUtility::HideHomeUI(self.DomainScene());
    UIHelper::Create(self.DomainScene(), UIType::UIBattleArray, UILayer::Mid).Coroutine();
}

void OnSelectChapter(const UIBattleHomeComponent& self) {
    UIBattleHomeUtility::ShowSelectChapterUI(self.DomainScene());
}

void OnStartBattle(const UIBattleHomeComponent& self) {
    const Ref<Scene> scene = self.DomainScene();
    // The screen is hidden only once the team has passed; with an empty team CheckTeam shows the
    // tip and the home stays open.
    if (UIBattleHomeUtility::CheckTeam(scene)) {
        UIBattleHomeUtility::HideHomeUI(scene);
        Game::EventSystem().Publish(Events::BattleStart{scene});
    }
}

}  // namespace

void RefreshUI(const UIBattleHomeComponent& self) {
    const int current = PlayerOf(self)->Player->MainLine.levelId;
    SetText(self.startBattleBtn, Language::Format(LanguageID::BattleChapterText, current));

    const GameObject& levelItem = *self.levelList->Find("level_item");
    // Child 0 is the template and must survive. The index moves up while children are destroyed,
    // so the loop relies on Destroy not shrinking the list at once; SetActive hides the old
    // entries right away.
    for (int i = 1; i < self.levelList->ChildCount(); ++i) {
        self.levelList->Child(i)->SetActive(false);
        self.levelList->Child(i)->Destroy();
    }

    // Rounds down to the chapter's first level, counted from 1: level 23 gives 23 - 22 % 10 = 21,
    // so 21 to 30 are listed, and level 20 gives 11.
    const int first = current - (current - 1) % kLevelsPerChapter;
    for (int level = first; level < first + kLevelsPerChapter; ++level) {
        GameObject& entry = *Engine::Instantiate(levelItem, self.levelList);
        entry.SetActive(true);
        if (const Handle<GameObject> state = entry.Find(LevelStateAssetPath(current, level))) {
            SetText(state, level);
            state->SetActive(true);
        }
        ShowRewardList(entry, current, level);
    }
}

std::string_view LevelStateAssetPath(int current, int level) {
    if (level == current) {
        return "check";
    }
    return level > current ? "pass" : "uncheck";
}

void RefreshUIHome(const UIBattleHomeComponent& self) {
    using namespace PlayerComponentSystem;
    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    const PlayerComponent& player = *PlayerOf(self);
    const Infos::Player& record = *player.Player;
    const auto rank = PlayerLevelConfigUtility::GetExpectConfig(record.Level);

    const bool isFull = record.Level == PlayerLevelConfigUtility::GetMaxLevel();
    // At the highest level the bar is simply full and no division takes place. Below it, 30 of 120
    // points give 0.25, with the casts keeping the fraction.
    const float progress = isFull ? 1 : static_cast<float>(record.Exp) / static_cast<float>(rank->Exp);
    keys.Require<Engine::Image>("progress")->SetFillAmount(progress);
    SetText(keys.Require("num"), record.Level);
    SetText(keys.Require("headnum"), fmt::format("{}/{}", TeamMemberCount(player), rank->ChickenBattle));
    UITextHelper::SetShortNumberText(keys.Require("gold"), GetGoods(player, ResouceIDs::GOLD));
    UITextHelper::SetShortNumberText(keys.Require("diamond"), GetGoods(player, ResouceIDs::YUANBAO));
}

}  // namespace UIBattleHomeComponentSystem

namespace {

using namespace UIBattleHomeComponentSystem;

using UIBattleHomeEvent = ScreenCreator<UIType::UIBattleHome, UIBattleHomeComponent>;

struct UIBattleHomeComponentAwakeSystem final : AwakeSystem<UIBattleHomeComponent> {
    void Awake(UIBattleHomeComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.startBattleBtn = keys.Require("battleBtn");
        self.levelList = keys.Require("list");

        Engine::OnClick(keys.Require("returnBtn"), self, UIBattleHomeUtility::BackToMainUI);
        Engine::OnClick(keys.Require("sortBtn"), self, OnTeamUp);
        Engine::OnClick(keys.Require("choosebattleBtn"), self, OnSelectChapter);
        Engine::OnClick(self.startBattleBtn, self, OnStartBattle);

        RefreshUI(self);
        // Both sit on the parent, beside this component, which is why GetSelectChapterUI can find
        // the chapter panel under UIType::UIBattleHome.
        self.Parent()->AddComponent<UISelectChapterComponent>();
        self.Parent()->AddComponent<UIBattleGestureComponent>();
    }
};

}  // namespace

void RegisterUIBattleHome(TypeList& types) {
    types.Add<UIBattleHomeEvent, UIBattleHomeComponentAwakeSystem>();
}

}  // namespace Kivo
