/*
 * Builds one SVG text with three charts below each other: levels, fight power and unspent gold.
 * Each Chart holds a reference to the same string and appends to it, so the order of the calls
 * decides what lies on top. The scales are worked out from all the careers first, then come the
 * frames, then the curves, and the waits last. At least one career is needed.
 */
#include "bot/Plot.h"

#include <algorithm>

#include <fmt/format.h>

namespace Bot {
namespace {

// Fixes the width of the time axis. Fights and visits after the last day are not drawn.
constexpr int kDays = 20;
constexpr int kPowerStep = 5000;
constexpr int kMostGridLines = 8;
constexpr std::string_view kGoldClip = "gold";

constexpr int kMargin = 50;
constexpr int kChartWidth = 700;
constexpr int kChartHeight = 240;
constexpr int kLabelGap = 6;
constexpr int kLineHeight = 16;

/// Short enough for the margin.
std::string ValueText(int value) {
    // 99999 is written in full and 100000 as 100k. The rest is cut off and not rounded: 123900
    // becomes 123k.
    constexpr int kThousand = 1000;
    constexpr int kLongest = 99'999;
    return value > kLongest ? fmt::format("{}k", value / kThousand) : std::to_string(value);
}

/// Draws into `svg`. Days run to the right, and values from 0 to `most` upwards.
struct Chart {
    // Shared by the charts, so the string must outlive them.
    std::string& svg;
    int top = 0;
    int most = 0;

    // The start lies at 50, the end of day 10 at 400 and the end of day 20 at 750.
    static double X(Seconds moment) { return kMargin + static_cast<double>(moment) * kChartWidth / (kDays * kDay); }
    // SVG counts y downwards, so the value is taken off the bottom edge. With top 50 and `most`
    // 100, a value of 25 lies at 290 - 60 = 230. `most` must not be 0.
    double Y(int value) const { return top + kChartHeight - static_cast<double>(value) * kChartHeight / most; }
    // The space at the end lets points be joined with a plain +.
    std::string Point(Seconds moment, int value) const { return fmt::format("{:.1f},{:.1f} ", X(moment), Y(value)); }

    void Label(double x, double y, std::string_view anchor, const std::string& text) const {
        svg += fmt::format("<text x='{:.1f}' y='{:.1f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
    }

    void Line(std::string_view style, const std::string& points) const {
        svg += fmt::format("<polyline class='{}' points='{}'/>\n", style, points);
    }

    void Frame(const std::string& title, int step) const {
        Label(kMargin, top - kLabelGap, "start", title);
        // `step` must be above 0, or the loop would not end. The top edge gets a line only when
        // `most` is a multiple of it.
        for (int value = 0; value <= most; value += step) {
            Line("grid", Point(0, value) + Point(kDays * kDay, value));
            Label(kMargin - kLabelGap, Y(value) + kLineHeight / 4.0, "end", ValueText(value));
        }
        for (int day = 1; day <= kDays; ++day) {
            Line("grid", Point(day * kDay, 0) + Point(day * kDay, most));
            // Half a day back puts the number in the middle of its column; day 1 is written at
            // hour 12.
            Label(X(day * kDay - kDay / 2), Y(0) + kLineHeight, "middle", std::to_string(day));
        }
    }
};

void DrawLevels(const Chart& chart, const Career& career) {
    std::string points = chart.Point(0, 0);
    for (const Fight& fight : career.fights) {
        // Stopping here relies on the fights being in order of time.
        if (DayOf(fight.end) > kDays) {
            break;
        }
        if (fight.won) {
            // Two points at the same moment make a stair: winning level 7 goes straight up from 6
            // to 7. A lost fight gets a dot at the height already reached.
            points += chart.Point(fight.end, fight.level - 1) + chart.Point(fight.end, fight.level);
        } else {
            chart.svg += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='1.5'/>\n", Chart::X(fight.end),
                                     chart.Y(fight.level - 1));
        }
    }
    chart.Line("career", points);
}

/// Along the levels that the wait held up.
void DrawLongestWait(const Chart& chart, const Career& career) {
    const Wait wait = career.LongestWait();
    if (wait.Length() == 0 || DayOf(wait.start) > kDays) {
        return;
    }
    // The win that began the wait counts too, so a wait after winning level 12 is drawn at height
    // 12, on the flat part of the stair.
    const auto won =
        std::ranges::count_if(career.fights, [&](const Fight& fight) { return fight.won && fight.end <= wait.start; });
    const int level = static_cast<int>(won);
    chart.Line("wait", chart.Point(wait.start, level) + chart.Point(std::min<Seconds>(wait.end, kDays * kDay), level));
}

bool IsInMainLine(const Career& career, Seconds moment) {
    const std::optional<Seconds> end = career.Fall(career.lastLevel);
    // The moment of the last win still belongs to the main line, and an unfinished one has no end.
    return !end || moment <= *end;
}

/// Dashed, and cut off at the top, once the main line is won and the bot stops research.
void DrawGold(const Chart& chart, const Career& career) {
    std::string during;
    std::string after;
    // Keeps the point where the solid line ends, so that the dashed one can start there without a
    // gap.
    std::string last;
    for (const Visit& visit : career.visits) {
        if (DayOf(visit.start) > kDays) {
            break;
        }
        const std::string point = chart.Point(visit.end, visit.gold);
        if (IsInMainLine(career, visit.end)) {
            during += point;
            last = point;
        } else {
            // The dashed line goes on from the last visit of the main line.
            after += after.empty() ? last + point : point;
        }
    }
    chart.Line("career", during);
    chart.svg += fmt::format("<polyline class='after' clip-path='url(#{})' points='{}'/>\n", kGoldClip, after);
}

void DrawPower(const Chart& chart, const Career& career) {
    std::string points;
    for (const Fight& fight : career.fights) {
        if (DayOf(fight.end) <= kDays) {
            // Lost fights count as well, so the line shows the team at each try.
            points += chart.Point(fight.end, fight.power);
        }
    }
    chart.Line("career", points);
}

int MostPower(std::span<const Career> careers) {
    int most = 0;
    for (const Career& career : careers) {
        for (const Fight& fight : career.fights) {
            most = std::max(most, fight.power);
        }
    }
    // Goes to the next step above: 12300 gives 15000, and so does 10000. Without fights it is
    // 5000, which keeps Y from dividing by 0.
    return (most / kPowerStep + 1) * kPowerStep;
}

/// While the main line lasts.
int MostGold(std::span<const Career> careers) {
    int most = 0;
    for (const Career& career : careers) {
        for (const Visit& visit : career.visits) {
            // Gold from after the main line is left out, as it would flatten the part that
            // matters; the clip path cuts it off instead.
            most = IsInMainLine(career, visit.end) ? std::max(most, visit.gold) : most;
        }
    }
    return most;
}

/// 1, 2 or 5 times a power of ten, so that at most a few grid lines cover `most`.
int GridStep(int most) {
    for (int scale = 1;; scale *= 10) {
        for (const int step : {scale, 2 * scale, 5 * scale}) {
            // For 1800, steps of 100 and 200 give 18 and 9, which are too many, and 500 gives 3
            // and is taken. For 0 the step is 1.
            if (most / step < kMostGridLines) {
                return step;
            }
        }
    }
}

}  // namespace

std::string PlotCareers(std::span<const Career> careers) {
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='12'>\n",
        kChartWidth + 2 * kMargin, 3 * kChartHeight + 4 * kMargin);
    svg +=
        "<style>polyline {fill: none} .grid {stroke: #e4e4e4} .career {stroke: #2a6fb0; opacity: .55}"
        " circle {fill: #d8432e; opacity: .6} .wait {stroke: #e8930c; stroke-width: 3; opacity: .8}"
        " .after {stroke: #2a6fb0; opacity: .35; stroke-dasharray: 4 3}</style>\n"
        "<rect width='100%' height='100%' fill='white'/>\n";

    // The first career's last level sets the scale for all, so the careers should come from the
    // same tables.
    const Chart levels{svg, kMargin, careers.front().lastLevel};
    const Chart power{svg, 2 * kMargin + kChartHeight, MostPower(careers)};
    const int goldStep = GridStep(MostGold(careers));
    // Always one step above the highest value: 1800 with steps of 500 gives 2000, and no gold at
    // all still gives 1.
    const Chart gold{svg, 3 * kMargin + 2 * kChartHeight, (MostGold(careers) / goldStep + 1) * goldStep};
    // Covers just the area of the gold chart. DrawGold refers to it by its id.
    svg += fmt::format("<clipPath id='{}'><rect x='{}' y='{}' width='{}' height='{}'/></clipPath>\n", kGoldClip,
                       kMargin, gold.top, kChartWidth, kChartHeight);
    levels.Frame("Levels won, by day (red: a lost fight; orange: each player's longest wait for a win)",
                 kLevelsPerChapter);
    power.Frame("Fight power of the team, by day", kPowerStep);
    gold.Frame(
        "Gold left unspent at the end of each visit, by day (dashed: after the main line, when the bot researches no "
        "more)",
        goldStep);
    for (const Career& career : careers) {
        DrawLevels(levels, career);
        DrawPower(power, career);
        DrawGold(gold, career);
    }
    // A loop of its own puts the waits above the curves of every career.
    for (const Career& career : careers) {
        DrawLongestWait(levels, career);
    }
    return svg + "</svg>\n";
}

}  // namespace Bot
