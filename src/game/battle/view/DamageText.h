#pragma once

#include "game/battle/view/FighterWidget.h"

namespace Kivo {

/// A number over a combatant. It stands still where it appeared, then rises, shrinks and fades.
class DamageText final : public FighterWidget {
public:
    struct Font {
        float size = 0;
        Engine::Color color;
        Engine::Color bottomColor;

        void Describe(Engine::Fields& fields);
    };

    float Speed = 3;        ///< World units a second.
    float FadeOutTime = 1;  ///< Seconds.
    float StillTime = 0.5f;
    Quat InitRotation = Engine::kNoRotation;
    Font RedFont;
    Font BlueFont;
    Font YellowFont;
    Font GreenFont;
    Handle<GameObject> TextGameObject;
    OrderedMap<std::string, Handle<GameObject>> glyphs;  ///< What is shown for a leading letter.

    std::string text;  ///< "+40", "C-120", "D-8" or "M".

    /// Damage is negative, a cure positive.
    void Init(Combat::CombatEntity& combatant, int value);
    void InitCrit(Combat::CombatEntity& combatant, int value);
    void InitBlock(Combat::CombatEntity& combatant, int value);
    void InitDodge(Combat::CombatEntity& combatant);

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    void Show(Combat::CombatEntity& combatant, const std::string& letter, const std::string& number, const Font& font);

    float timer_ = 0;
};

}  // namespace Kivo
