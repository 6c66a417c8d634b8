/*
 * Plain settings with their defaults, filled in by the command line's parser before a run starts
 * and then copied into it.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Screen.h"

namespace Pilot {

/// The command line, which docs/pilot.md describes.
struct Options {
    std::string script;  ///< "-" is standard input.
    // Empty means a temporary folder that lasts as long as the run.
    std::filesystem::path data;
    std::filesystem::path assets;
    std::vector<std::filesystem::path> tables;
    bool platformLogin = false;
    uint64_t seed = 1;
    int64_t clockSeconds = 1'800'000'000;
    Engine::Vec2i size{Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight};
    bool noRender = false;
    bool keepGoing = false;
    bool printWrites = false;
};

}  // namespace Pilot
