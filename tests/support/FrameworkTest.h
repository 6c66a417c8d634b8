#pragma once

#include <functional>

#include "framework/Game.h"
#include "framework/timer/TimerComponent.h"
#include "support/EngineTest.h"

namespace Testing {

/// A test with the framework ticking: timers, locks, a zone scene and a current scene under it.
class FrameworkTest : public EngineTest {
protected:
    using Registration = std::function<void(Drom::TypeList&)>;

    /// `addTypes` registers what the test needs beyond the framework's own. With `assets`, bundles load and screens
    /// open.
    explicit FrameworkTest(const Registration& addTypes = nullptr, const std::filesystem::path& assets = {});

    /// Ticks until `task` is complete and gives its result; throws when that takes over a minute of ticks.
    template <class T>
    T Await(Drom::DromTask<T> task) {
        for (int ticks = 0; ticks < 3600 && !task.IsCompleted(); ++ticks) {
            Tick();
        }
        return task.GetResult();
    }

    Drom::Ref<Drom::Scene> zoneScene;
    Drom::Ref<Drom::Scene> scene;
};

}  // namespace Testing
