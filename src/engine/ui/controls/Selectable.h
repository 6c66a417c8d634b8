#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// The base of everything that can be pressed. It shows the press on its widget: another sprite on the widget's own
/// image, a squeeze, and children that sink.
class Selectable : public Behaviour, public PressHandler, public FocusHandler, public Flourish {
public:
    enum class State { Normal, Pressed, Disabled };

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    Look CurrentLook() const override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

    /// Shown, enabled and interactable.
    bool IsUsable() const { return IsActive() && interactable_; }

    State CurrentState() const;
    /// Shows `state` until the next change of the real one.
    void ShowState(State state);
    /// Seconds that the change to the pressed look takes.
    float FadeDuration() const { return feel_.pressSeconds; }

private:
    struct Feel {
        float scale = 1;
        float drop = 0;
        float pressSeconds = 0.1f;
        float rebound = 1;  ///< The scale that the release passes through.
        float releaseSeconds = 0.1f;

        void Describe(Fields& fields);
    };

    void SetHeld(bool held);
    float CurrentScale() const;

    bool interactable_ = true;
    Ref<Sprite> pressedSprite_;
    Ref<Sprite> disabledSprite_;
    float disabledAlpha_ = 1;
    Feel feel_;

    bool isHeld_ = false;
    State shown_ = State::Normal;
    std::optional<double> pressChangedAt_;  ///< Unscaled time of the last press or release.
};

}  // namespace Engine
