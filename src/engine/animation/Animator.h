#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Plays the states of its controller on the objects below it, on game time. A change of state counts at once and
/// shows from the next animation step. Parameters and state survive being hidden.
class Animator final : public Component {
public:
    Ref<AnimatorController> controller;  ///< Set it before the first use.
    float speed = 1;

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const { return run_->parameters.GetOrDefault(name); }

    /// Starts the state that listens to the trigger; nothing when none does.
    void SetTrigger(std::string_view name);

    /// Starts a state from its beginning, with the controller's short fade. An unknown name is a warning.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);

    /// Empty without a controller.
    std::string_view CurrentState() const;
    /// Seconds of the current state's clip; it starts over when the clip loops.
    float StateTime() const { return run_->current.time; }
    /// The length of the current state's clip in seconds, at speed 1.
    float StateLength() const;

    /// Moves on by `seconds` times `speed` and poses the objects.
    void Advance(float seconds);

    /// Advances every active animator by one tick.
    static void UpdateAll();

    void Describe(Fields& fields) override;

private:
    using State = AnimatorController::State;

    struct Playhead {
        const State* state = nullptr;
        float time = 0;
    };

    /// A channel of the controller, tied to an object.
    struct Binding {
        Handle<GameObject> object;
        Vec4 rest;
        Vec4 shown;
        Vec4 fadeFrom;
    };

    struct Run {
        Ref<AnimatorController> controller;  ///< The one that the rest refers into.
        AnimatorController::Parameters parameters;
        std::vector<Binding> bindings;
        Playhead current;
        bool parametersWritten = false;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        RandomStream random{1};
    };

    void OnEnable() override;
    void OnDisable() override;

    /// False without a controller.
    bool Prepare();
    void Enter(const State& state, float fadeSeconds);
    void Enter(const State& state) { Enter(state, controller->FadeInto(state)); }
    void FollowParameters();
    void MovePlayhead(float seconds);
    void ApplyPose();

    Transient<Run> run_;
};

/// Registers the components of this folder and the ".animator" loader.
void RegisterAnimation();

}  // namespace Engine
