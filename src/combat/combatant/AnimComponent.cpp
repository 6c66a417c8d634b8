/*
 * Follows the playing clip with a timer and decides at its end what comes next. The setters record
 * the wanted animation and call Switch when the change is due at once; Switch prefers a waiting
 * one-shot to the base state and starts it through Play. Without an animator the speed reads as 0,
 * so Update leaves the timer alone, while the names are still recorded.
 */
#include "combat/combatant/AnimComponent.h"

#include "combat/combatant/CombatEntity.h"
#include "combat/core/Rounding.h"
#include "view/unit/AnimatorUtility.h"

namespace Fraymo::Combat {

void AnimComponent::Setup() {
    animator_ = OwnerEntity()->ModelObject->GetComponentInChildren<Engine::Animator>();
}

void AnimComponent::Update() {
    if (playingAnim_.empty() || PlayingAnimSpeed() == 0) {
        return;
    }

    animPlayTimer_ += Time::DeltaTime();
    if (animPlayTimer_ <= playingAnimTime_) {
        return;
    }
    // Which loop flag counts depends on what plays. A looping clip only restarts the timer; a
    // finished base state that doesn't loop stays as it is.
    if (IsStateRunning() ? stateLoop_ : isLoop_) {
        animPlayTimer_ = 0;
    } else if (!IsStateRunning()) {
        Switch();
    }
}

void AnimComponent::SetState(const std::string& name, bool loop) {
    if (name.empty() || name == stateAnim_) {
        return;
    }

    // Must be read before stateAnim_ changes, because IsStateRunning compares the playing name
    // with it.
    const bool playsOneShot = !playingAnim_.empty() && !IsStateRunning();
    stateAnim_ = name;
    stateLoop_ = loop;
    // A looping one-shot would never give way to the new state, so it loses its loop and ends with
    // the current round.
    isLoop_ = false;
    if (!playsOneShot) {
        Switch();
    }
}

void AnimComponent::SetStateImmediately(const std::string& name, bool loop) {
    if (name.empty()) {
        return;
    }

    stateAnim_ = name;
    if (!IsStateRunning()) {
        stateLoop_ = loop;
        isLoop_ = false;
        Switch();
    }
}

void AnimComponent::SetAnim(const std::string& name, bool loop) {
    if (!name.empty()) {
        isLoop_ = loop;
        waitQueue_.push_back(name);
        Switch();
    }
}

void AnimComponent::Switch() {
    if (!waitQueue_.empty()) {
        const std::string next = std::move(waitQueue_.front());
        waitQueue_.pop_front();
        Play(next);
    } else if (stateAnim_.empty()) {
        // The animator finds its own way back to standing or walking; it must not keep the one-shot's pace.
        SetPlayingAnimSpeed(baseSpeed_);
    } else if (!IsStateRunning()) {
        Play(stateAnim_);
    }
}

void AnimComponent::Play(const std::string& anim) {
    animPlayTimer_ = 0;
    playingAnim_ = anim;
    playingAnimTime_ = ClipLength(anim);
    SetPlayingAnimSpeed(baseSpeed_ * GetAnimSpeed(anim));
    if (animator_) {
        animator_->Play(anim);
    }
}

float AnimComponent::GetAnimSpeed(const std::string& name) {
    const float speed = animSpeeds_.contains(name) ? animSpeeds_.at(name) : 1;
    // Erased on use, so the factor counts for one play: base speed 1.5 and factor 2 give 3, the
    // next play 1.5 again.
    animSpeeds_.erase(name);
    return speed;
}

float AnimComponent::PlayingAnimSpeed() const {
    return animator_ ? animator_->speed : 0;
}

void AnimComponent::SetPlayingAnimSpeed(float speed) {
    if (animator_) {
        animator_->speed = speed;
    }
}

float AnimComponent::ClipLength(const std::string& name) const {
    return animator_ && !name.empty() ? Kivo::AnimatorUtility::GetAnimationClipLength(*animator_, name) : 0;
}

// With a length of 800, 300 elapsed leave 500 and 1000 elapsed leave 0.
std::optional<int> AnimComponent::RestOfClip(const std::string& name, int elapsedMs) const {
    const int length = CeilToMilliseconds(ClipLength(name));
    return length > 0 ? std::optional(std::max(length - elapsedMs, 0)) : std::nullopt;
}

}  // namespace Fraymo::Combat
