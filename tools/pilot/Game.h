#pragma once

#include <string>
#include <vector>

#include "framework/Game.h"
#include "pilot/Options.h"

/// What the pilot knows of the running game as a whole.
namespace Pilot::Game {

/// Starts the game on the running engine, as `kivo` does.
void Start(const Options& options);

/// The farm or the battle; empty before the login.
Engine::Ref<Drom::Scene> CurrentScene();

bool IsChangingScene();
bool IsAskingToQuit();

/// The player's record as it would be saved. Throws before the login.
std::string SaveText();

/// Throws when the player holds less than nothing, or when the stored save would not load.
void CheckRecord();

/// The units of the current scene, as a list on one line.
std::string UnitsAsJson();

/// Notes when the battle's fight starts and ends; to be called after every tick.
void FollowTheFight();

/// "none" before the fight, "running", then "won" or "lost", until the arena is set for the next one.
std::string FightState();

/// The state of the fight and, once it has begun, its length on the battle's clock, as one line.
std::string FightAsJson();

/// Each clip that is playing, on a line of its own: its name, its volume as heard, and whether it is muted or loops.
std::vector<std::string> Playing();

}  // namespace Pilot::Game
