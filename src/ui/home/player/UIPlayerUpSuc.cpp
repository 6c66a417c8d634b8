#include "ui/home/player/UIPlayerUpSuc.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "game/player/Goods.h"
#include "game/player/PlayerEvents.h"
#include "view/cells/UIAttrsHelper.h"
#include "view/popups/RewardEffects.h"

namespace Kivo {
namespace {

Handle<GameObject> GetInfoView(const UIPlayerUpSucComponent& self, const Handle<GameObject>& list, int index) {
    return UIAttrsHelper::GetItemGo(list, self.info, index);
}

void SetUI(const UIPlayerUpSucComponent& self) {
    const int level = PlayerComponentUtility::PlayerOf(self)->Player->Level;
    Engine::SetText(self.LevelNum, level);
    const auto left = PlayerLevelConfigUtility::GetConfig(level - 1);
    const auto reached = PlayerLevelConfigUtility::GetConfig(level);
    if (!left || !reached) {
        return;
    }

    int rows = 0;
    const auto tell = [&](int languageId, int before, int after) {
        if (before != after) {
            Engine::SetText(GetInfoView(self, self.infoList, rows++), Language::Format(languageId, after));
        }
    };
    tell(LanguageID::MainChickenUpLimit, left->ChickenMain, reached->ChickenMain);
    tell(LanguageID::BattleChickenUpLimit, left->ChickenBattle, reached->ChickenBattle);
    UIAttrsHelper::HideFrom(*self.infoList, rows);

    // A level pays its diamonds when it is left.
    Engine::SetText(self.RewardsNum, left->Diamon);
}

void OnReturn(UIPlayerUpSucComponent& self) {
    PlayerComponentSystem::CheckUpdate(*PlayerComponentUtility::PlayerOf(self));
    UIHelper::Remove(self.DomainScene(), UIType::UIPlayerUpSuc);
}

using UIPlayerUpSucEvent = ScreenCreator<UIType::UIPlayerUpSuc>;

struct UIPlayerUpSucComponentAwakeSystem final : AwakeSystem<UIPlayerUpSucComponent> {
    void Awake(UIPlayerUpSucComponent& self) override {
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
        SetUI(self);
    }
};

struct LevelUpgrade_CreateUpSucUI final : AEvent<EventType::LevelUpgrade> {
    DromTask<> Run(EventType::LevelUpgrade event) {
        if (IsAlive(event.CurrentScene)) {
            co_await UIHelper::Create<UIPlayerUpSucComponent>(event.CurrentScene, UIType::UIPlayerUpSuc, UILayer::High);
        }
    }
};

}  // namespace

DromTask<> UIPlayerUpSucComponentSystem::PlayEffect(UIPlayerUpSucComponent& self, PlayerComponent& player,
                                                    int diamondNum) {
    self.diamond->SetActive(true);
    const int before = PlayerComponentSystem::GetGoods(player, ResouceIDs::YUANBAO) - diamondNum;
    co_await UIRewardsEffectPopTipsHelper::PlayDiamondEffect(self.DomainScene(), self.diamondIcon->Position(),
                                                             self.diamondNum->GetComponent<Engine::Text>(), before,
                                                             diamondNum);
    if (!self.IsDisposed()) {
        self.diamond->SetActive(false);
    }
}

void RegisterUIPlayerUpSuc(TypeList& types) {
    types.Add<UIPlayerUpSucEvent, UIPlayerUpSucComponentAwakeSystem, LevelUpgrade_CreateUpSucUI>();
}

}  // namespace Kivo
