#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "framework/Names.h"

namespace Kivo {

/// What a chicken is doing, as its animator's parameters "State" and "State1" say it. The last write wins.
namespace ChickenPose {

void Idle(Engine::Animator& animator);  ///< One of three, at random.
void Walk(Engine::Animator& animator);  ///< One of two.
void Run(Engine::Animator& animator);
void Wave(Engine::Animator& animator, bool on);  ///< Flapping while it is carried.
void Fly(Engine::Animator& animator, bool on);

}  // namespace ChickenPose

namespace AnimatorUtility {

/// The controller's first clip of that name; empty when there is none.
Ref<Engine::AnimationClip> GetAnimationClip(const Engine::Animator& animator, std::string_view name);

/// Seconds. Without such a clip: a warning, and 0.
float GetAnimationClipLength(const Engine::Animator& animator, std::string_view name);

}  // namespace AnimatorUtility
}  // namespace Kivo
