#pragma once

#include <functional>
#include <string>

#include "config/cfg/Progression.h"
#include "framework/screen/UICommonPopUpTips.h"
#include "game/player/Hero.h"

/// How a screen talks to the player. `screen` is any component of the screen that asks.
namespace Kivo::Dialogs {

void Tip(const Entity& screen, int languageID);

/// Asks a question. `onConfirm(screen)` answers whether the dialog may close, and is skipped once the screen has gone.
template <class Screen, class Action>
void Confirm(Screen& screen, std::string question, Action onConfirm) {
    const auto answer = [weak = Weak<Screen>(screen), onConfirm] {
        const Ref<Screen> asker = weak.Lock();
        return DromTask<bool>::FromResult(!IsAlive(asker) || onConfirm(*asker));
    };
    UICommonPopUpTipsHelper::CreateTips(screen.DomainScene(), std::move(question), answer).Coroutine();
}

/// Lets the player name a chicken. The screen may have gone by the time `onRenamed` is called.
void Rename(const Entity& screen, const Infos::Hero& hero, std::function<void()> onRenamed = nullptr);

cfg::goods::cost Diamonds(int amount);

/// Where these give false, a tip has said why and nothing was taken.
bool CanAfford(const Entity& screen, cfg::goods::cost price);
bool Pay(const Entity& screen, cfg::goods::cost price);

/// Writes the amount, and shows the icon "gold" or "diamond" that lies beside that text.
void ShowPrice(const Handle<GameObject>& text, cfg::goods::cost price);

}  // namespace Kivo::Dialogs
