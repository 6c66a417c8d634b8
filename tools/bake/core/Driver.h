#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bake/core/Baker.h"

namespace Bake {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path out;

    /// The sources of the bakers (tools/bake). When empty, any other build of the program counts as changed code.
    std::filesystem::path code;

    /// Adds the game's own components and loaders to the engine that the checks run on.
    std::function<void()> registerGame;
};

struct BakeReport {
    std::vector<std::string> errors;  ///< When there are any, the previous bundles are untouched.
    int jobs = 0;
    int jobsRun = 0;
    int assets = 0;
};

using BakerList = std::vector<std::unique_ptr<Baker>>;

/// Runs the jobs whose inputs changed, packs all assets, checks them and only then publishes the bundles.
/// It keeps its working files in "<out>/.cache", and starts an engine of its own for the checks.
BakeReport BakeContent(const BakeOptions& options, const BakerList& bakers);

}  // namespace Bake
