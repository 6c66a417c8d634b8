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

Wait Career::LongestWait() const {
    Wait longest;
    Seconds lastWin = 0;
    const auto note = [&](Seconds end) {
        if (end - lastWin > longest.Length()) {
            longest = {.start = lastWin, .end = end};
        }
    };
    for (const Fight& fight : fights) {
        if (fight.won) {
            note(fight.end);
            lastWin = fight.end;
        }
    }
    if (!Fall(lastLevel) && !visits.empty()) {
        note(visits.back().start);
    }
    return longest;
}

std::optional<double> Career::FirstFightLength() const {
    const auto first = std::ranges::find(fights, 1, &Fight::level);
    return first != fights.end() ? std::optional(first->length) : std::nullopt;
}

}  // namespace Bot
