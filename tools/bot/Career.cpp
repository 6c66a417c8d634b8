#include "bot/Career.h"

#include <algorithm>
#include <ranges>

namespace Bot {

std::optional<Seconds> Career::Fall(int level) const {
    const auto win =
        std::ranges::find_if(fights, [&](const Fight& fight) { return fight.won && fight.level == level; });
    return win != fights.end() ? std::optional(win->end) : std::nullopt;
}

std::optional<Seconds> Career::AllSets() const {
    if (std::ssize(sets) < setCount) {
        return std::nullopt;
    }
    Seconds last = 0;
    for (const auto& [set, moment] : sets) {
        last = std::max(last, moment);
    }
    return last;
}

int Career::Losses(int chapter) const {
    return static_cast<int>(std::ranges::count_if(
        fights, [&](const Fight& fight) { return !fight.won && ChapterOf(fight.level) == chapter; }));
}

Seconds Career::LongestStall() const {
    Seconds longest = 0;
    Seconds lastWin = 0;
    for (const Fight& fight : fights) {
        if (fight.won) {
            longest = std::max(longest, fight.end - lastWin);
            lastWin = fight.end;
        }
    }
    return Fall(lastLevel) ? longest : std::max(longest, visits.back().start - lastWin);
}

}  // namespace Bot
