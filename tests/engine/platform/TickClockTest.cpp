/*
 * Feeds TickClock made-up times instead of waiting, to check its tick rate and its limit after a
 * stall.
 */
#include <gtest/gtest.h>

#include "engine/platform/MainLoop.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

const TickClock::Clock::time_point kStart;

TEST(TickClock, AnyDisplayGetsSixtyTicksASecond) {
    // 56 seconds is a whole number of pictures at each of these lengths, so the last call falls
    // exactly on the end.
    for (const auto picture : {7ms, 16ms, 40ms, 80ms}) {
        TickClock clock(kStart);
        int ticks = 0;
        for (auto now = kStart; now <= kStart + 56s; now += picture) {
            ticks += clock.TakeDueTicks(now);
        }
        EXPECT_NEAR(ticks, 56 * 60, 1) << picture.count();
    }
}

TEST(TickClock, AStallIsNotCaughtUpInFull) {
    TickClock clock(kStart);
    EXPECT_EQ(clock.TakeDueTicks(kStart + 10s), TickClock::kMostTicksPerPicture);
    EXPECT_EQ(clock.TakeDueTicks(kStart + 10s + 17ms), 1);
}

}  // namespace
}  // namespace Engine
