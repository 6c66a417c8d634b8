/*
 * Shows one hit, cure, block or dodge as a floating label. An `Init` variant chooses letter, sign
 * and font and hands them to `Show`, which places the widget and fills the label. From then on
 * `Update` runs on its own clock: it waits, lifts and fades the label, and destroys it.
 */
#include "game/battle/view/DamageText.h"

#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"

namespace Kivo {
namespace {

// Shrinking stops at this scale, while the alpha goes on down to 0.
constexpr float kSmallestScale = 0.2f;

// A minus comes with the number itself, so only the plus is added: 40 gives "+40" and -8 gives
// "-8".
std::string Signed(int value) {
    return fmt::format("{}{}", value > 0 ? "+" : "", value);
}

}  // namespace

void DamageText::Init(Combat::CombatEntity& combatant, int value) {
    Show(combatant, "", Signed(value), value > 0 ? GreenFont : RedFont);
}

void DamageText::InitCrit(Combat::CombatEntity& combatant, int value) {
    Show(combatant, "C", Signed(value), YellowFont);
}

void DamageText::InitBlock(Combat::CombatEntity& combatant, int value) {
    Show(combatant, "D", Signed(value), BlueFont);
}

void DamageText::InitDodge(Combat::CombatEntity& combatant) {
    Show(combatant, "M", "", BlueFont);
}

void DamageText::Show(Combat::CombatEntity& combatant, const std::string& letter, const std::string& number,
                      const Font& font) {
    AttachTo(combatant, UnitAttachType::DamageText, "DamageText::Init: DamageText AttachTypeData is null.");
    // Replaces the camera's rotation that `AttachTo` set. It comes before `StepClear`, which
    // measures and shifts along the widget's own axes.
    Owner().SetRotation(InitRotation);
    StepClear();

    text = letter + number;
    // The label gets only the number; the letter appears as its own glyph object, if one is
    // configured for it.
    if (const Handle<GameObject> glyph = glyphs.GetOrDefault(letter)) {
        glyph->SetActive(true);
    }
    Engine::Text& label = *TextGameObject->GetComponent<Engine::Text>();
    label.SetText(number);
    label.style.size = font.size;
    label.color = font.color;
    label.bottomColor = font.bottomColor;
}

void DamageText::Update() {
    if (timer_ >= StillTime) {
        Owner().SetPosition(Owner().Position() + Engine::kUp * Speed * Engine::Time::DeltaTime());
        // With the default times alpha is 1 at 0.5 s, 0.5 at 1 s and 0 at 1.5 s, when the object
        // is destroyed.
        const float alpha = (StillTime + FadeOutTime - timer_) / FadeOutTime;
        Owner().GetComponent<Engine::CanvasGroup>()->alpha = Engine::Clamp01(alpha);
        Owner().SetLocalScale(Vec3(std::max(alpha, kSmallestScale)));  // A fading outline alone looks muddy.
        if (alpha <= 0) {
            Owner().Destroy();
        }
    }
    timer_ += Engine::Time::DeltaTime();
}

void DamageText::Font::Describe(Engine::Fields& fields) {
    fields.Required("size", size);
    fields.Required("color", color);
    fields.Required("bottomColor", bottomColor);
}

void DamageText::Describe(Engine::Fields& fields) {
    FighterWidget::Describe(fields);
    fields("Speed", Speed);
    fields("FadeOutTime", FadeOutTime);
    fields("StillTime", StillTime);
    fields("InitRotation", InitRotation);
    fields.Required("RedFont", RedFont);
    fields.Required("BlueFont", BlueFont);
    fields.Required("YellowFont", YellowFont);
    fields.Required("GreenFont", GreenFont);
    fields.Required("TextGameObject", TextGameObject);
    fields("glyphs", glyphs);
}

}  // namespace Kivo
