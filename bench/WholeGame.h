#pragma once

#include "engine/platform/Runtime.h"
#include "framework/Game.h"

// For the benchmarks that run the game as a player would find it.
namespace Bench {

inline constexpr int64_t kClockMs = 1'800'000'000'000;

void Run(Engine::Runtime& runtime, int seconds);

/// Starts the whole game and logs in.
Engine::Ref<Drom::Scene> EnterFarm(Engine::Runtime& runtime);

}  // namespace Bench
