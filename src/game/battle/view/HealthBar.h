#pragma once

#include "engine/ui/Image.h"
#include "game/battle/view/FighterWidget.h"

namespace Kivo {

/// Over a combatant's head, for as long as it lives.
class HealthBar final : public FighterWidget {
public:
    Handle<Engine::Image> bar;
    Handle<Engine::Image> loss;  ///< Under the bar; it trails behind, and so shows how hard a hit was.
    Handle<GameObject> warning;  ///< Shown while less than `warnBelow` of the health is left.
    float warnBelow = 0;
    Engine::Color red{252 / 255.0f, 0, 0};  ///< Of an opponent's bar.
    Engine::Color green{0, 1, 0};
    int Id = 0;  ///< The combatant's seat.

    void Init(Combat::CombatEntity& combatant);

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

}  // namespace Kivo
