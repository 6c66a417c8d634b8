/*
 * Shows the picture rate and lets a developer switch anti-aliasing on the running program. `Start`
 * wires the toggles to their listeners, which write either to the global multisample count or to
 * the main camera's filter. `Update` works the other way when the main camera changes: it sets the
 * toggles from the new camera. Because setting a toggle can call its listener, the order of these
 * steps matters, and some toggles are set without notice.
 */
#include "view/behaviours/UIFpsDebug.h"

#include "engine/core/Time.h"
#include "engine/render/Rendering.h"

namespace Kivo {
namespace {

using Engine::AntiAliasingMode;
using Engine::Toggle;

constexpr int kClicksToOpen = 5;
constexpr Vec2 kPanelOutOfView{0, -10000};
constexpr Engine::Color kRed{1, 0, 0};

void ShowAll(const UIFpsDebug::Toggles& toggles, bool shown) {
    for (const Handle<Toggle>& toggle : toggles) {
        toggle->Owner().SetActive(shown);
    }
}

// The object's name must begin with a number, or `std::stoi` throws.
int NumberOf(const Toggle& toggle) {
    return std::stoi(toggle.Owner().name);
}

// Names 1, 2 and 3 give 2, 4 and 8 samples; 0 is taken apart because the shift would make it 1.
int SamplesOf(const Toggle& toggle) {
    return NumberOf(toggle) == 0 ? 0 : 1 << NumberOf(toggle);
}

/// The toggle that is on in the group that `main` carries; none while `main` is off.
Handle<Toggle> ChoiceUnder(const Toggle& main) {
    const UIFpsDebug::Toggles chosen = main.Owner().GetComponent<Engine::ToggleGroup>()->ActiveToggles();
    return main.IsOn() && !chosen.empty() ? chosen.front() : nullptr;
}

}  // namespace

void UIFpsDebug::Describe(Engine::Fields& fields) {
    fields("fpsText", fpsText);
    fields("button", button);
    fields("updateDeltaTime", updateDeltaTime);
    fields("msaa", msaa);
    fields("fxaa", fxaa);
    fields("smaa", smaa);
    fields("taa", taa);
    fields("msaaSubs", msaaSubs);
    fields("fxaaSub0", fxaaSub0);
    fields("fxaaSub1", fxaaSub1);
    fields("smaaSubs", smaaSubs);
}

void UIFpsDebug::Start() {
    Owner().KeepAcrossScenes();
    // Starting point for the first figure, so that pictures drawn before this are not counted.
    lastUpdateShowTime_ = Engine::Time::UnscaledTime();
    picturesAtLastShow_ = Engine::Rendering::PictureCount();
    button->onClick.Add([overlay = Handle(*this)] { overlay->OnClick(); });

    Connect(msaa, &UIFpsDebug::OnMSAAChange);
    Connect(fxaa, &UIFpsDebug::OnFXAAChange);
    Connect(fxaaSub0, &UIFpsDebug::OnFXAASubChange);
    Connect(fxaaSub1, &UIFpsDebug::OnFXAASubChange);
    Connect(smaa, &UIFpsDebug::OnSMAAChange);
    Connect(taa, &UIFpsDebug::OnTAAChange);
    for (const Handle<Toggle>& toggle : msaaSubs) {
        // Set before connecting, so that showing the present setting does not run this toggle's
        // own listener.
        toggle->SetOn(SamplesOf(*toggle) == Engine::Quality::Current().multisamples);
        Connect(toggle, &UIFpsDebug::OnMSAASubChange);
    }
    for (const Handle<Toggle>& toggle : smaaSubs) {
        Connect(toggle, &UIFpsDebug::OnSMAASubChange);
    }
}

void UIFpsDebug::Connect(const Handle<Toggle>& toggle, void (UIFpsDebug::*listener)(bool)) {
    toggle->onValueChanged.Add([overlay = Handle(*this), listener](bool on) { ((*overlay).*listener)(on); });
}

void UIFpsDebug::Update() {
    // Every scene brings its own camera.
    if (camera_ != Engine::Camera::Main()) {
        // This also stores the new camera, so it runs once for each change.
        SetInitPPL();
    }

    // Unscaled time keeps the figure true when the game is slowed or paused.
    const double elapsed = Engine::Time::UnscaledTime() - lastUpdateShowTime_;
    if (elapsed > updateDeltaTime) {
        const int64_t pictures = Engine::Rendering::PictureCount();
        // Divided by the time really elapsed, which is a little over `updateDeltaTime`: 33
        // pictures in 0.55 seconds show as 60.
        fpsText->SetText(fmt::format("{:.7g}", static_cast<double>(pictures - picturesAtLastShow_) / elapsed));
        picturesAtLastShow_ = pictures;
        lastUpdateShowTime_ = Engine::Time::UnscaledTime();
    }
}

void UIFpsDebug::OnClick() {
    const auto panel = msaa->Owner().Parent()->GetComponent<Engine::RectTransform>();
    ++clickCount_;
    fpsText->color = kRed;
    if (clickCount_ >= kClicksToOpen) {
        // The panel is open while the count is -1. The next tap brings it to 0, which closes the
        // panel and starts the count afresh.
        clickCount_ = -1;
        panel->SetAnchoredPosition({});
    } else if (clickCount_ == 0) {
        fpsText->color = {};
        // The panel is moved away and not deactivated, so its toggles can still be set while it is
        // hidden.
        panel->SetAnchoredPosition(kPanelOutOfView);
    }
}

void UIFpsDebug::SetInitPPL() {
    camera_ = Engine::Camera::Main();
    // A copy, because the toggles set below may call listeners that write to the camera's own
    // filter.
    const Engine::AntiAliasing filter = camera_ ? camera_->antiAliasing : Engine::AntiAliasing();
    if (filter.mode != AntiAliasingMode::None) {
        msaaSubs.at(0)->SetOn(true);
    }
    if (camera_) {
        // Multisampling is shown as on just when the camera has no filter of its own.
        msaa->SetOn(filter.mode == AntiAliasingMode::None);
    }
    fxaa->SetOn(filter.mode == AntiAliasingMode::Fast);
    // Without notice, because `OnFXAASubChange` copies both toggles at once: a call after the
    // first would overwrite the camera's `keepAlpha` with the second toggle's old state.
    fxaaSub0->SetOnWithoutNotify(filter.fastMode);
    fxaaSub1->SetOnWithoutNotify(filter.keepAlpha);
    smaa->SetOn(filter.mode == AntiAliasingMode::Morphological);
    // Chosen by position, while `OnSMAASubChange` reads the number in the name. The list must
    // therefore run in the order of the names, from 0.
    smaaSubs.at(filter.quality)->SetOn(true);
    taa->SetOn(filter.mode == AntiAliasingMode::Temporal);
}

/// Switching one filter off leaves alone another that has just been switched on.
void UIFpsDebug::SwitchFilter(AntiAliasingMode mode, bool on) {
    if (on) {
        Filter().mode = mode;
    } else if (Filter().mode == mode) {
        Filter().mode = AntiAliasingMode::None;
    }
}

void UIFpsDebug::OnMSAAChange(bool on) {
    ShowAll(msaaSubs, on);
    // Cleared first; the call below puts the chosen count back only when `on` is true.
    Engine::Quality::Current().multisamples = 0;
    OnMSAASubChange(on);
}

void UIFpsDebug::OnMSAASubChange(bool value) {
    // Changing the choice in a group may report one toggle going off and another coming on. Only
    // the latter acts.
    if (const Handle<Toggle> choice = value ? ChoiceUnder(*msaa) : nullptr) {
        Engine::Quality::Current().multisamples = SamplesOf(*choice);
    }
}

void UIFpsDebug::OnFXAAChange(bool on) {
    ShowAll({fxaaSub0, fxaaSub1}, on);
    SwitchFilter(AntiAliasingMode::Fast, on);
    fxaaSub0->SetOnWithoutNotify(Filter().fastMode);
    fxaaSub1->SetOnWithoutNotify(Filter().keepAlpha);
}

void UIFpsDebug::OnFXAASubChange(bool /*value*/) {
    Filter().fastMode = fxaaSub0->IsOn();
    Filter().keepAlpha = fxaaSub1->IsOn();
}

void UIFpsDebug::OnSMAAChange(bool on) {
    ShowAll(smaaSubs, on);
    SwitchFilter(AntiAliasingMode::Morphological, on);
}

void UIFpsDebug::OnSMAASubChange(bool value) {
    if (const Handle<Toggle> choice = value ? ChoiceUnder(*smaa) : nullptr) {
        Filter().quality = NumberOf(*choice);
    }
}

void UIFpsDebug::OnTAAChange(bool on) {
    SwitchFilter(AntiAliasingMode::Temporal, on);
}

}  // namespace Kivo
