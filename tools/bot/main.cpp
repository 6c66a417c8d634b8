/*
 * Plays simulated players, one seed after another, and turns what happened to them into console
 * lines, an optional plot and a list of met or missed aims. The command line fills one Options
 * value, which Run hands to Play for each seed. Play lets a Farmer act on a Stage for day after
 * day and returns the Career; the printing, the plot and the aims work only on finished careers.
 * The exit code tells a calling script how it went.
 */
#include <cstdlib>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "bot/Aims.h"
#include "bot/Farmer.h"
#include "bot/Plot.h"
#include "engine/platform/Application.h"

namespace {

using namespace Bot;

// Differs from EXIT_FAILURE, so that a caller can tell a mistyped command line from a missed aim
// or a failed run.
constexpr int kBadUsage = 2;

struct Options {
    std::filesystem::path assets;
    std::filesystem::path tables;
    std::filesystem::path plot;
    uint64_t firstSeed = 1;
    int seeds = 10;
    int days = 90;
    bool diary = false;
};

void DeclareOptions(CLI::App& app, Options& options) {
    app.add_option("--seeds", options.seeds, "How many players (default: 10)")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed, "(default: 1)");
    app.add_option("--days", options.days, "When a player gives up; 1 checks only the first day's aims (default: 90)")
        ->check(CLI::PositiveNumber);
    app.add_option("--tables", options.tables, "Play the tables in this folder, unbaked")
        ->check(CLI::ExistingDirectory);
    app.add_option("--assets", options.assets, "The baked bundles (default: those of this build)");
    app.add_option("--plot", options.plot, "Write the curve to this SVG file");
    app.add_flag("--diary", options.diary, "Print every fight and every visit");
}

// The stage and the farmer end with this call, which keeps to one stage at a time while Run goes
// through the seeds.
Career Play(const Options& options, uint64_t seed) {
    Career career{.seed = seed};
    Stage stage(options.assets, options.tables, seed);
    Farmer farmer(stage, career);
    // Days count from 1. A farmer that is done ends the loop early, so the option is an upper
    // bound.
    for (int day = 1; day <= options.days && !farmer.IsDone(); ++day) {
        farmer.PlayDay(day);
    }
    return career;
}

std::string MomentText(Seconds moment) {
    // The remainder of the day gives the hour and the remainder of the hour gives the minute: 5 h
    // 7 min into a day prints as 05:07. Odd seconds are dropped.
    return fmt::format("day {} {:02}:{:02}", DayOf(moment), moment % kDay / kHour, moment % kHour / kMinute);
}

void PrintDiary(const Career& career) {
    for (const Fight& fight : career.fights) {
        fmt::print("{} level {} {} after {:.1f} s by {} chickens of power {}\n", MomentText(fight.end), fight.level,
                   fight.won ? "won" : "lost", fight.length, fight.teamSize, fight.power);
    }
    for (const Visit& visit : career.visits) {
        fmt::print("{} visit: hatched {} rank {} power {} gold {} diamonds {}\n", MomentText(visit.start),
                   visit.hatched, visit.rank, visit.power, visit.gold, visit.diamonds);
    }
}

void PrintSummary(const Career& career) {
    // A moment that is empty prints as a dash, so the columns still line up with the chapters.
    const auto dayText = [](std::optional<Seconds> moment) { return moment ? std::to_string(DayOf(*moment)) : "-"; };
    std::vector<std::string> days;
    std::vector<int> losses;
    for (int chapter = 1; chapter <= ChapterOf(career.lastLevel); ++chapter) {
        days.push_back(dayText(career.Fall(chapter * kLevelsPerChapter)));
        losses.push_back(career.Losses(chapter));
    }
    const Wait wait = career.LongestWait();
    // Half an hour is added before the whole-number division to round to the nearest hour: 5 h 40
    // min gives 6, 5 h 20 min gives 5.
    fmt::print("seed {}: chapters fall on days {}; losses {}; longest wait {} h from {}; all sets on day {}\n",
               career.seed, fmt::join(days, " "), fmt::join(losses, " "), (wait.Length() + kHour / 2) / kHour,
               MomentText(wait.start), dayText(career.AllSets()));
    std::fflush(stdout);
}

void WritePlot(const std::filesystem::path& path, std::span<const Career> careers) {
    // The flush is part of the test because a write error may show only when the buffer is
    // emptied. A file that did not open fails the same test.
    if (!(std::ofstream(path) << PlotCareers(careers) << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

/// True when every aim is met.
bool Run(const Options& options) {
    std::vector<Career> careers;
    for (int index = 0; index < options.seeds; ++index) {
        // The reference holds only until the next emplace_back, which may move the careers.
        const Career& career = careers.emplace_back(Play(options, options.firstSeed + index));
        if (options.diary) {
            PrintDiary(career);
        }
        PrintSummary(career);
    }
    if (!options.plot.empty()) {
        WritePlot(options.plot, careers);
    }

    const std::vector<Verdict> verdicts = CheckAims(careers, options.days == 1);
    for (const Verdict& verdict : verdicts) {
        fmt::print("{:<7}{}: {}\n", verdict.met ? "met" : "MISSED", verdict.aim, verdict.measured);
    }
    return std::ranges::all_of(verdicts, &Verdict::met);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Kivo day after day and checks its balance. See docs/balance.md.", "kivo-bot");
    Options options{.assets = Engine::Application::BuiltAssets()};
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for a request for help too, with exit code 0; that counts as success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }

    try {
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
        const bool met = Run(options);
        // An error logged on the way fails the run even when every aim was met.
        return met && Engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kivo-bot: {}\n", Engine::Log::Describe(failure));
        return EXIT_FAILURE;
    }
}
