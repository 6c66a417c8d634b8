#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Runtime.h"
#include "engine/scene/Template.h"
#include "support/ExpectedLog.h"

namespace Testing {

inline constexpr int64_t kClockStartMs = 1'800'000'000'000;

/// The bundles that this build baked.
std::filesystem::path BakedAssets();

/// The top of the checkout.
std::filesystem::path SourceFolder();

/// A test with the engine running on a virtual clock, with no window and a store in memory.
class EngineTest : public testing::Test {
protected:
    /// Pass `BakedAssets()` to load the game's content.
    explicit EngineTest(const std::filesystem::path& assets = {});

    void Tick(int count = 1);
    void RunFor(int milliseconds);

    /// A template from its JSON text.
    static Engine::Ref<Engine::Template> ReadTemplate(std::string_view json);

    std::optional<Engine::Runtime> runtime;
};

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace Testing
