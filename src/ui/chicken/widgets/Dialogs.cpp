/*
 * Gathers the exchanges with the player that screens share: tips, renaming a chicken, and
 * checking, taking and showing a price. CanAfford only compares the balance, while Pay takes the
 * goods, and each has its own tip for a failure. A price in anything but gold is treated as
 * diamonds in tips and icons.
 */
#include "ui/chicken/widgets/Dialogs.h"

#include "config/Language.h"
#include "engine/ui/Widgets.h"
#include "game/player/Goods.h"
#include "game/player/Heroes.h"
#include "game/player/Ids.h"
#include "ui/common/UIRename.h"
#include "view/cells/UITextHelper.h"
#include "view/popups/Tips.h"

namespace Kivo::Dialogs {
namespace {

using PlayerComponentUtility::PlayerOf;

bool IsGold(cfg::goods::cost price) {
    return price.Id == ResouceIDs::GOLD;
}

}  // namespace

void Tip(const Entity& screen, int languageID) {
    TipsHelper::CreateTips(screen.DomainScene(), languageID).Coroutine();
}

void Rename(const Entity& screen, const Infos::Hero& hero, std::function<void()> onRenamed) {
    // Holds the player weakly and the chicken by its id, because the dialog can outlast the screen
    // and the hero reference.
    const auto onConfirm = [weak = Weak<PlayerComponent>(PlayerOf(screen)), heroID = hero.Id,
                            onRenamed](std::string name) {
        if (const Ref<PlayerComponent> player = weak.Lock(); IsAlive(player)) {
            PlayerComponentSystem::RenameHero(*player, heroID, std::move(name));
        }
        // Runs even when the player has gone and nothing was stored; the dialog closes in both
        // cases.
        if (onRenamed) {
            onRenamed();
        }
        return DromTask<bool>::FromResult(true);
    };
    UIRenameHelper::Create(screen.DomainScene(), UITextHelper::GetHeroName(hero), onConfirm).Coroutine();
}

cfg::goods::cost Diamonds(int amount) {
    return {.Id = ResouceIDs::YUANBAO, .Num = amount};
}

bool CanAfford(const Entity& screen, cfg::goods::cost price) {
    const bool enough = PlayerComponentSystem::GetGoods(*PlayerOf(screen), price.Id) >= price.Num;
    if (!enough) {
        Tip(screen, IsGold(price) ? LanguageID::GoldNotEnough : LanguageID::DiamondNotEnough);
    }
    return enough;
}

bool Pay(const Entity& screen, cfg::goods::cost price) {
    // The result of the removal itself decides, not an earlier CanAfford.
    const bool paid = PlayerComponentSystem::DelGoods(*PlayerOf(screen), price.Id, price.Num);
    if (!paid) {
        Tip(screen, IsGold(price) ? LanguageID::CostGoldFailed : LanguageID::CostDiamondFailed);
    }
    return paid;
}

void ShowPrice(const Handle<GameObject>& text, cfg::goods::cost price) {
    SetText(text, price.Num);
    text->Find("../gold")->SetActive(IsGold(price));
    text->Find("../diamond")->SetActive(!IsGold(price));
}

}  // namespace Kivo::Dialogs
