#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Bot {

/// Moments count from the making of the account.
using Seconds = int64_t;

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;

inline constexpr int kLevelsPerChapter = 10;

/// From 1.
constexpr int DayOf(Seconds moment) {
    return static_cast<int>(moment / kDay) + 1;
}

/// From 1.
constexpr int ChapterOf(int level) {
    return (level - 1) / kLevelsPerChapter + 1;
}

struct Fight {
    Seconds end = 0;
    int level = 0;
    int power = 0;  ///< The team's fight power.
    int teamSize = 0;
    double length = 0;  ///< Seconds on the battle's own clock.
    bool won = false;
};

/// A time without a win in the main line.
struct Wait {
    Seconds start = 0;
    Seconds end = 0;

    Seconds Length() const { return end - start; }
};

/// One sitting with the game.
struct Visit {
    Seconds start = 0;
    bool couldBreed = false;  ///< The idle gold alone paid for a breeding.
    int hatched = 0;

    // As the player leaves:
    Seconds end = 0;
    int rank = 0;
    int power = 0;
    int gold = 0;
    int diamonds = 0;
};

/// What happened to one player.
struct Career {
    uint64_t seed = 0;
    int lastLevel = 0;  ///< Of the main line in the tables.
    int setCount = 0;   ///< In the tables.

    std::optional<Seconds> firstHatch;
    std::vector<Fight> fights;
    std::vector<Visit> visits;
    std::map<int, Seconds> sets;  ///< When each was first owned whole.

    /// When the level was won.
    std::optional<Seconds> Fall(int level) const;

    /// When the last of the sets came.
    std::optional<Seconds> AllSets() const;

    int Losses(int chapter) const;

    /// The longest wait for a win: from the start, or from one win to the next, or to the last visit while the main
    /// line is unfinished.
    Wait LongestWait() const;

    /// How long the first fight of level 1 lasted on the battle's clock, or nothing before it was fought.
    std::optional<double> FirstFightLength() const;
};

}  // namespace Bot
