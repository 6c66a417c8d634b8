#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Implemented by a component that changes how its widget and everything below it are drawn. Neither the object's pose
/// nor what a finger hits is affected, so it never fights with a tween or a layout.
class Flourish {
public:
    struct Look {
        Vec2 offset;
        float scale = 1;  ///< About the middle of the widget, like the turn.
        float degrees = 0;
        float alpha = 1;
        Vec2 childOffset;  ///< Moves the children and not the widget itself.
    };

    virtual Look CurrentLook() const = 0;

protected:
    ~Flourish() = default;
};

/// A flourish that starts over whenever it is enabled. It runs on unscaled time, so it also plays during a pause.
class Motion : public Component, public Flourish {
public:
    void Restart() { startedAt_ = Time::UnscaledTime(); }

protected:
    void OnEnable() override { Restart(); }
    float Elapsed() const { return static_cast<float>(Time::UnscaledTime() - startedAt_); }

private:
    double startedAt_ = 0;
};

/// Brings a widget in: from another scale, place or opacity to its own, easing out.
class Entrance final : public Motion {
public:
    Look CurrentLook() const override;
    void Describe(Fields& fields) override;

private:
    float delay_ = 0;
    float seconds_ = 0.25f;
    float overshoot_ = 0;
    float scale_ = 1;
    Vec2 offset_;
    float fadeSeconds_ = 0;
};

/// Sees a widget off, some time after it was shown: to another scale, place or opacity, easing in. It stays there.
class Exit final : public Motion {
public:
    Look CurrentLook() const override;
    void Describe(Fields& fields) override;

private:
    float delay_ = 0;
    float seconds_ = 0.25f;
    Look last_;
};

/// Keeps a widget moving: a swing out and back, or a steady turn, once a period.
class IdleMotion final : public Motion {
public:
    Look CurrentLook() const override;
    void Describe(Fields& fields) override;

private:
    float period_ = 1;
    Vec2 bob_;
    float pulse_ = 0;  ///< Added to the scale at the far end of the swing.
    float blink_ = 0;  ///< Taken from the opacity there.
    float turn_ = 0;   ///< Degrees a period, anticlockwise.
};

}  // namespace Engine
