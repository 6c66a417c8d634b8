/*
 * Writes a chicken's activity into its animator's parameters and finds animation clips by name.
 * "State" holds the activity and "State1" the variant of it; the animator's controller does the
 * rest.
 */
#include "view/unit/AnimatorUtility.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Kivo {
namespace {

// These numbers go into "State" as they are, so they have to agree with the animator's controller.
enum class Activity { Idle = 0, Move = 1, Wave = 2, Fly = 4 };

constexpr int kIdleVariants = 3;
constexpr int kWalkVariants = 2;
// Running shares the activity `Move` with walking. Only "State1" tells them apart: 1 or 2 is a
// walk, 101 a run.
constexpr int kRunVariant = 101;

// Leaves "State1" untouched: a chicken that waves after a run has "State" 2 and still "State1"
// 101.
void SetActivity(Engine::Animator& animator, Activity activity) {
    animator.SetInteger("State", static_cast<int>(activity));
}

void SetActivity(Engine::Animator& animator, Activity activity, int variant) {
    SetActivity(animator, activity);
    animator.SetInteger("State1", variant);
}

}  // namespace

void ChickenPose::Idle(Engine::Animator& animator) {
    // The upper bound is exclusive, hence the + 1: Range(1, 4) gives 1, 2 or 3.
    SetActivity(animator, Activity::Idle, Engine::Random::Range(1, kIdleVariants + 1));
}

void ChickenPose::Walk(Engine::Animator& animator) {
    SetActivity(animator, Activity::Move, Engine::Random::Range(1, kWalkVariants + 1));
}

void ChickenPose::Run(Engine::Animator& animator) {
    SetActivity(animator, Activity::Move, kRunVariant);
}

void ChickenPose::Wave(Engine::Animator& animator, bool on) {
    SetActivity(animator, on ? Activity::Wave : Activity::Idle);
}

void ChickenPose::Fly(Engine::Animator& animator, bool on) {
    SetActivity(animator, on ? Activity::Fly : Activity::Idle);
}

Ref<Engine::AnimationClip> AnimatorUtility::GetAnimationClip(const Engine::Animator& animator, std::string_view name) {
    if (name.empty() || !animator.controller) {
        return nullptr;
    }
    const auto& clips = animator.controller->Clips();
    const auto found = std::ranges::find(clips, name, &Engine::AnimationClip::name);
    return found != clips.end() ? *found : nullptr;
}

float AnimatorUtility::GetAnimationClipLength(const Engine::Animator& animator, std::string_view name) {
    const Ref<Engine::AnimationClip> clip = GetAnimationClip(animator, name);
    if (!clip) {
        Log::Warning("AnimatorUtility::GetAnimationClipTime: clip is null. name = {}", name);
        return 0;
    }
    // The clip's own length, whatever the animator's speed is.
    return clip->length;
}

}  // namespace Kivo
