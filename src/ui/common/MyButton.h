#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Kivo {

/// A button that also reports long presses, releases and double clicks. It times a press in game time, so none becomes
/// long during a pause.
class MyButton final : public Engine::Selectable {
public:
    Engine::Signal<> onClick;      ///< Not after a long press, and not for the second click of a double one.
    Engine::Signal<> onLongPress;  ///< Once, while the finger is still on the button.
    Engine::Signal<> onClickUp;    ///< Every release.
    Engine::Signal<> onDoubleClick;

    /// Tells the listeners of `onClick`, if the button is interactable.
    void Press() const;

    /// The press under way has been used for something else: it ends in neither a click nor a long press.
    void ConsumePress();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnSubmit() override;
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    void CheckIsLongPress();
    void OnFinishSubmit();

    float longPressTime_ = 0.6f;
    std::optional<double> pressedAt_;    ///< Set while a press is being timed.
    std::optional<double> submittedAt_;  ///< Unscaled; set while the enter key's press is shown.
    bool isConsumed_ = false;
};

}  // namespace Kivo
