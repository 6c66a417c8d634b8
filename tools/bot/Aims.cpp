#include "bot/Aims.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <fmt/format.h>

namespace Bot {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

/// A figure of a career, and the range that it must lie in.
struct Aim {
    std::string name;
    double least = 0;
    double most = kNever;
    std::function<double(const Career&)> measure;
};

double InSeconds(std::optional<Seconds> moment) {
    return moment ? static_cast<double>(*moment) : kNever;
}

double OnDay(std::optional<Seconds> moment) {
    return moment ? DayOf(*moment) : kNever;
}

double LossesOfLevel1(const Career& career) {
    return std::ranges::count_if(career.fights, [](const Fight& fight) { return fight.level == 1 && !fight.won; });
}

double BarrenVisits(const Career& career) {
    return std::ranges::count_if(career.visits,
                                 [](const Visit& visit) { return !visit.couldBreed || visit.hatched == 0; });
}

/// The levels of the chapter that were lost, and then won by a stronger team.
double Comebacks(const Career& career, int chapter) {
    int comebacks = 0;
    std::optional<int> powerOfFirstLoss;
    for (const Fight& fight : career.fights) {
        if (ChapterOf(fight.level) != chapter) {
            continue;
        }
        if (fight.won) {
            comebacks += fight.power > powerOfFirstLoss.value_or(fight.power) ? 1 : 0;
            powerOfFirstLoss.reset();
        } else if (!powerOfFirstLoss) {
            powerOfFirstLoss = fight.power;
        }
    }
    return comebacks;
}

Aim LoseAndImprove(int chapter) {
    return {fmt::format("Levels of chapter {} lost, then won stronger", chapter), 1, kNever,
            [chapter](const Career& career) { return Comebacks(career, chapter); }};
}

std::vector<Aim> FirstDayAims() {
    return {
        {"Seconds to the first hatch", 0, 2 * kMinute, [](const Career& c) { return InSeconds(c.firstHatch); }},
        {"Seconds to the first win", 0, 5 * kMinute, [](const Career& c) { return InSeconds(c.Fall(1)); }},
        {"Losses of level 1", 0, 0, LossesOfLevel1},
        {"Day on which chapter 1 falls", 1, 1, [](const Career& c) { return OnDay(c.Fall(kLevelsPerChapter)); }},
        {"Visits without gold to breed, or a hatch", 0, 0, BarrenVisits},
        LoseAndImprove(1),
    };
}

std::vector<Aim> AllAims(const Career& any) {
    std::vector<Aim> aims = FirstDayAims();
    for (int chapter = 2; chapter <= ChapterOf(any.lastLevel); ++chapter) {
        aims.push_back(LoseAndImprove(chapter));
    }
    aims.push_back({"Day on which the last level falls", 5, 20,
                    [](const Career& career) { return OnDay(career.Fall(career.lastLevel)); }});
    aims.push_back({"Sets obtained", static_cast<double>(any.setCount), kNever,
                    [](const Career& career) { return career.sets.size(); }});
    return aims;
}

std::string RangeText(double least, double most) {
    return least == most ? fmt::format("{}", least) : fmt::format("{} to {}", least, most);
}

Verdict Check(const Aim& aim, std::span<const Career> careers) {
    std::vector<double> figures;
    std::ranges::transform(careers, std::back_inserter(figures), aim.measure);
    const auto [least, most] = std::ranges::minmax(figures);
    const std::string wanted =
        aim.most == kNever ? fmt::format("at least {}", aim.least) : RangeText(aim.least, aim.most);
    return {.aim = fmt::format("{} ({})", aim.name, wanted),
            .measured = RangeText(least, most),
            .met = least >= aim.least && most <= aim.most};
}

}  // namespace

std::vector<Verdict> CheckAims(std::span<const Career> careers, bool firstDayOnly) {
    std::vector<Verdict> verdicts;
    for (const Aim& aim : firstDayOnly ? FirstDayAims() : AllAims(careers.front())) {
        verdicts.push_back(Check(aim, careers));
    }
    return verdicts;
}

}  // namespace Bot
