#pragma once

#include "ui/home/breeding/EggPanel.h"

namespace Kivo {

/// Opened by a tap on an egg that is not ripe yet: counts its time down, and ends the wait for diamonds.
struct UIHomeQuickIncubationComponent final : EggPanel {
    Handle<GameObject> HourText;
    Handle<GameObject> MinuteText;
    Handle<GameObject> SecondsText;
    Handle<GameObject> CostNumText;
    Handle<Engine::Image> ProgressBar;
    int CostNum = 0;                   ///< The price that is shown, in diamonds.
    Ref<DromCancellationToken> Timer;  ///< Of the countdown.
};

namespace UIHomeQuickIncubationComponentSystem {

void ShowUI(UIHomeQuickIncubationComponent& self, int eggID);

/// Diamonds for every minute that has begun. The last half minute is free.
int CalcCostNum(int64_t remainingSeconds);

}  // namespace UIHomeQuickIncubationComponentSystem

void RegisterQuickIncubationPanel(TypeList& types);

}  // namespace Kivo
