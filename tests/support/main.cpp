/*
 * Runs the tests with a log watcher that makes a logged error fail the current test, unless
 * another watcher has replaced it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using Engine::Log::Level;

    testing::InitGoogleMock(&argc, argv);
    Engine::Log::SetConsoleLevel(Level::Warning);
    Engine::Log::SetWatcher([](Level level, std::string_view text) {
        if (level == Level::Error) {
            ADD_FAILURE() << "logged an error: " << text;
        }
    });
    return RUN_ALL_TESTS();
}
