#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path assets;  ///< The baked bundles; empty for none.
    std::filesystem::path data;    ///< Where the store lives; empty keeps it in memory.
    uint64_t seed = 1;
    std::optional<int64_t> virtualClockMs;  ///< Where a virtual device clock starts; unset for the real clock.
};

/// The engine's services, from start to quit. There is one at a time, and another may follow it in the same process.
/// It needs neither a window nor a renderer.
class Runtime {
public:
    /// Throws, with a line that a player can act on, when the bundles or the data folder cannot be used.
    explicit Runtime(const RuntimeOptions& options = {});
    /// Quits: tells the behaviours, destroys the scene and flushes the store. When the last changes cannot be saved,
    /// the exit code is no longer 0.
    ~Runtime();

    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one sixtieth of a second.
    void Tick();
};

}  // namespace Engine
