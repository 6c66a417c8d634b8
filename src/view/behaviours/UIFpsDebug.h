#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/Names.h"

namespace Kivo {

/// A developer's overlay: pictures a second and, after five taps on that figure, the anti-aliasing switches.
/// It stays across scenes. The toggles of `msaaSubs` and `smaaSubs` are named by their number, and grouped on their
/// main toggle.
class UIFpsDebug final : public Engine::Behaviour {
public:
    using Toggles = std::vector<Handle<Engine::Toggle>>;

    Handle<Engine::Text> fpsText;
    Handle<Engine::Button> button;  ///< Calls `OnClick`.
    float updateDeltaTime = 0.5f;

    Handle<Engine::Toggle> msaa;
    Handle<Engine::Toggle> fxaa;
    Handle<Engine::Toggle> smaa;
    Handle<Engine::Toggle> taa;
    Toggles msaaSubs;                 ///< Toggle n stands for 2 to the power n samples; 0 for none.
    Handle<Engine::Toggle> fxaaSub0;  ///< Fast mode.
    Handle<Engine::Toggle> fxaaSub1;  ///< Keep alpha.
    Toggles smaaSubs;                 ///< By quality.

    void OnClick();

    /// Sets the toggles from the main camera's filter.
    void SetInitPPL();

    void OnMSAASubChange(bool value);
    void OnSMAASubChange(bool value);

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    void Connect(const Handle<Engine::Toggle>& toggle, void (UIFpsDebug::*listener)(bool));
    void OnMSAAChange(bool on);
    void OnFXAAChange(bool on);
    void OnFXAASubChange(bool value);
    void OnSMAAChange(bool on);
    void OnTAAChange(bool on);
    void SwitchFilter(Engine::AntiAliasingMode mode, bool on);

    /// The main camera's, or a stand-in when there is no such camera.
    Engine::AntiAliasing& Filter() { return camera_ ? camera_->antiAliasing : noFilter_; }

    Handle<Engine::Camera> camera_;
    Engine::AntiAliasing noFilter_;
    double lastUpdateShowTime_ = 0;
    int64_t picturesAtLastShow_ = 0;
    int clickCount_ = 0;
};

}  // namespace Kivo
