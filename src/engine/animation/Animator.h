#pragma once

#include <array>
#include <cstdint>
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

    /// An object that the channels move, and the channel that moves each of its properties.
    struct Bone {
        static constexpr std::uint16_t kUnbound = AnimatorController::kMostChannels;

        Handle<GameObject> object;
        std::array<std::uint16_t, 3> channels{kUnbound, kUnbound, kUnbound};  ///< By property.
    };

    struct Run {
        // What every step reads comes first: a crowd of animators has to stay in the cache.
        Ref<AnimatorController> controller;  ///< The one that the bones and the playhead refer into.
        Playhead current;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        bool parametersWritten = false;
        std::vector<Bone> bones;
        Ref<const AnimatorController::RestPose> rest;  ///< For states without a track for a channel.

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
