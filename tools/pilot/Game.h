#pragma once

#include <vector>

#include "pilot/Options.h"

/// All that the pilot knows of Kivo itself. The rest of it knows only the engine.
namespace Pilot::Game {

/// Starts the game on the running engine, as `kivo` does.
void Start(const Options& options);

bool IsChangingScene();
bool IsAskingToQuit();

}  // namespace Pilot::Game
