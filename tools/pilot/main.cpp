/*
 * Parses the command line, plays one script against the game and turns the outcome into an exit
 * status. Bad usage has a status of its own and ends the program before the game starts. An
 * exception from the run is printed and fails it, and so do logged errors, even if the script
 * reached its end.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/Application.h"
#include "pilot/Flight.h"
#include "pilot/Game.h"
#include "pilot/ScratchFolder.h"
#include "pilot/Script.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kLargestSide = 8192;
constexpr int64_t kLatestClock = 100'000'000'000;

Engine::Vec2i ParseSize(const std::string& text) {
    Engine::Vec2i size;
    char extra = 0;
    // Exactly two conversions mean that the text ends after the height: "540" gives one, and
    // "540x1170px" gives three because `extra` takes the "p". Five digits at most cannot overflow
    // an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // Clamping changes a side outside 1 to 8192, so "0x1170" becomes 1x1170, differs and is
    // refused.
    if (!parsed || size != glm::clamp(size, 1, kLargestSide)) {
        throw CLI::ValidationError("--size", "expected WxH, such as 540x1170");
    }
    return size;
}

// The callbacks hold `options` by reference, so it must live until parsing is over.
void DeclareOptions(CLI::App& app, Pilot::Options& options) {
    app.add_option("script", options.script, "One command a line; - reads standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    app.add_option("--data", options.data, "Where the store lives (default: a fresh temporary folder)");
    app.add_option("--assets", options.assets, "The baked bundles (default: those of this build)");
    // Each `--table` takes one file; otherwise the script's name after it could be read as another
    // table.
    app.add_option("--table", options.tables, "Use this file in place of the table of the same name; repeatable")
        ->allow_extra_args(false)
        ->check(CLI::ExistingFile);
    app.add_option_function<std::string>(
           "--login", [&](const std::string& way) { options.platformLogin = way == "platform"; }, "(default: account)")
        ->check(CLI::IsMember({"account", "platform"}));
    app.add_option("--seed", options.seed, "Of the game and of the monkey (default: 1)");
    app.add_option("--clock", options.clockSeconds, "Client time at start, in seconds (default: 1800000000)")
        ->check(CLI::Range(int64_t{0}, kLatestClock));
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "WxH (default: 540x1170)");
    app.add_flag("--no-render", options.noRender, "No GL context; everything but `shot` works");
    app.add_flag("--keep-going", options.keepGoing, "A logged error does not end the run; the exit status is still 1");
    app.add_flag("--print-writes", options.printWrites, "Prints a line as each write of the store begins and ends");
}

void Play(Pilot::Options options) {
    // Declared before the flight so that it is destroyed after it, also when a command throws: the
    // folder stays until the flight is gone.
    std::optional<Pilot::ScratchFolder> scratch;
    if (options.data.empty()) {
        options.data = scratch.emplace().path;
    }

    Pilot::Flight flight(options, std::cout);
    Pilot::Game::Start(options);
    flight.Tick();
    if (options.script == "-") {
        Pilot::RunScript(flight, std::cin, "stdin");
    } else {
        Pilot::RunScript(flight, options.script);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Kivo from a script, on a virtual clock. See docs/pilot.md.", "kivo-pilot");
    // The assets get their default before parsing, which replaces it only if `--assets` is given.
    Pilot::Options options{.assets = Engine::Application::BuiltAssets()};
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, and counts as
        // success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }

    try {
        Play(options);
    } catch (const std::exception& failure) {
        std::cerr << "kivo-pilot: " << Engine::Log::Describe(failure) << '\n';
        return EXIT_FAILURE;
    }
    // Reached only when nothing was thrown, as with `--keep-going`, where a logged error lets the
    // script run on.
    if (Engine::Log::ErrorCount() > 0) {
        std::cerr << "kivo-pilot: errors were logged: " << Engine::Log::ErrorCount() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
