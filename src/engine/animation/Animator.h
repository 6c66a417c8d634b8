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

    struct Run {
        // What every step reads comes first: a crowd of animators has to stay in the cache.
        Ref<AnimatorController> controller;  ///< The one that the layout and the playhead refer into.
        Playhead current;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        bool parametersWritten = false;
        std::vector<Handle<GameObject>> objects;       ///< That the channels move, each once.
        Ref<const AnimatorController::Layout> layout;  ///< Of the channels on the objects.

        std::vector<Vec4> fadeFrom;  ///< By channel; while a fade runs.
        AnimatorController::Parameters parameters;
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
