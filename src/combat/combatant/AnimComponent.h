#pragma once

#include <deque>
#include <optional>

#include "combat/combatant/CombatTypes.h"
#include "engine/animation/Animator.h"

namespace Fraymo::Combat {

/// Plays a combatant's animations by name: one base state, and one-shots that end into it.
class AnimComponent final : public CombatantComponent {
public:
    void Setup();
    void Update() override;

    /// Changes the base state. A one-shot that is playing runs to its end first.
    void SetState(const std::string& name, bool loop);
    /// Changes the base state and cuts a one-shot short.
    void SetStateImmediately(const std::string& name, bool loop);
    /// Plays a one-shot now, in place of whatever plays.
    void SetAnim(const std::string& name, bool loop);

    /// Goes on to the next one-shot, or back to the base state.
    void Switch();
    void Play(const std::string& anim);

    /// From the next play on.
    void SetAnimBaseSpeed(float speed) { baseSpeed_ = speed; }
    /// For the next play of `name` only.
    void SetAnimSpeed(const std::string& name, float speed) { animSpeeds_[name] = speed; }

    /// 0 without an animator.
    float PlayingAnimSpeed() const;
    void SetPlayingAnimSpeed(float speed);

    const Handle<Engine::Animator>& Animator() const { return animator_; }
    const std::string& PlayingAnim() const { return playingAnim_; }
    bool IsStateRunning() const { return playingAnim_ == stateAnim_; }
    float GetCurAnimLength() const { return playingAnimTime_; }

    /// Seconds; 0 for an empty name and for a clip that the model lacks.
    float ClipLength(const std::string& name) const;

    /// The milliseconds of the clip that are left after `elapsedMs`; nothing when it has no length.
    std::optional<int> RestOfClip(const std::string& name, int elapsedMs) const;

private:
    /// Takes the stored speed factor, or gives 1.
    float GetAnimSpeed(const std::string& name);

    Handle<Engine::Animator> animator_;
    std::string stateAnim_;
    bool stateLoop_ = false;
    std::deque<std::string> waitQueue_;
    std::string playingAnim_;
    bool isLoop_ = false;
    float playingAnimTime_ = 0;
    float animPlayTimer_ = 0;
    OrderedMap<std::string, float> animSpeeds_;
    float baseSpeed_ = 1;
};

}  // namespace Fraymo::Combat
