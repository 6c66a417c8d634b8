/*
 * Provides the engine fixture, whose time moves only as tests tick it, and a temporary folder for
 * their files.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace Testing {

std::filesystem::path BakedAssets() {
    return Engine::Application::BuiltAssets();
}

std::filesystem::path SourceFolder() {
    return KIVO_SOURCE_FOLDER;
}

EngineTest::EngineTest(const std::filesystem::path& assets) {
    runtime.emplace(Engine::RuntimeOptions{.assets = assets, .virtualClockMs = kClockStartMs});
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        runtime->Tick();
    }
}

void EngineTest::RunFor(int milliseconds) {
    // Rounds up to whole ticks: at 60 a second, 50 ms gives 3999 / 1000 = 3 ticks, and 10 ms gives
    // 1599 / 1000 = 1.
    Tick((milliseconds * Engine::Time::kTicksPerSecond + 999) / 1000);
}

Engine::Ref<Engine::Template> EngineTest::ReadTemplate(std::string_view json) {
    return Engine::Template::Read(Engine::Json::parse(json));
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kivo-test-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Testing
