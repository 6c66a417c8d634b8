#include "bot/Aims.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <fmt/format.h>

namespace Bot {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

/// A player who sees no progress for two days gives up. A team may meet an opponent that suits it badly, so the
/// longest wait is held for nine players in ten.
constexpr double kMostHoursOfAWait = 40;
constexpr double kMostHoursOfAWaitOfTheMedian = 24;

/// Whose figure must lie in the range.
enum class Whose {
    EveryPlayer,
    NineInTen,
    MedianPlayer,
};

/// A figure of a career, and the range that it must lie in.
struct Aim {
    std::string name;
    double least = 0;
    double most = kNever;
    std::function<double(const Career&)> measure;
    Whose whose = Whose::EveryPlayer;
};

double InSeconds(std::optional<double> moment) {
    return moment.value_or(kNever);
}

/// To a tenth of a second, as the diary shows it.
double InTenths(std::optional<double> seconds) {
    constexpr double kTenths = 10;
    return seconds ? std::round(*seconds * kTenths) / kTenths : kNever;
}

double OnDay(std::optional<Seconds> moment) {
    return moment ? DayOf(*moment) : kNever;
}

/// Whole hours: a win a few minutes later in the visit does not count.
double InHours(Seconds time) {
    return std::round(static_cast<double>(time) / kHour);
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
        {"Seconds that the first fight lasts, at normal speed", 10, 15,
         [](const Career& c) { return InTenths(c.FirstFightLength()); }},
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
    const auto longestWait = [](const Career& career) { return InHours(career.LongestWait().Length()); };
    aims.push_back({"Hours of the longest wait for a win, in nine players of ten", 0, kMostHoursOfAWait, longestWait,
                    Whose::NineInTen});
    aims.push_back({"Hours of the longest wait for a win, in the median player", 0, kMostHoursOfAWaitOfTheMedian,
                    longestWait, Whose::MedianPlayer});
    aims.push_back({"Sets obtained", static_cast<double>(any.setCount), kNever,
                    [](const Career& career) { return career.sets.size(); }});
    return aims;
}

std::string RangeText(double least, double most) {
    return least == most ? fmt::format("{}", least) : fmt::format("{} to {}", least, most);
}

/// Of an even count, the mean of the two in the middle.
double Median(std::vector<double> figures) {
    std::ranges::sort(figures);
    const size_t middle = figures.size() / 2;
    return figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

/// The highest figure of the nine tenths of players whose figures are lowest.
double NinthDecile(std::vector<double> figures) {
    constexpr size_t kTenths = 10;
    constexpr size_t kNine = 9;
    std::ranges::sort(figures);
    return figures[(figures.size() * kNine + kTenths - 1) / kTenths - 1];
}

Verdict Check(const Aim& aim, std::span<const Career> careers) {
    std::vector<double> figures;
    std::ranges::transform(careers, std::back_inserter(figures), aim.measure);
    const std::string wanted =
        aim.most == kNever ? fmt::format("at least {}", aim.least) : RangeText(aim.least, aim.most);
    Verdict verdict{.aim = fmt::format("{} ({})", aim.name, wanted)};
    const auto [least, most] = std::ranges::minmax(figures);
    if (aim.whose == Whose::EveryPlayer) {
        verdict.measured = RangeText(least, most);
        verdict.met = least >= aim.least && most <= aim.most;
        return verdict;
    }
    const double deciding = aim.whose == Whose::MedianPlayer ? Median(figures) : NinthDecile(figures);
    verdict.measured = fmt::format("{} (every player: {})", deciding, RangeText(least, most));
    verdict.met = deciding >= aim.least && deciding <= aim.most;
    return verdict;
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
