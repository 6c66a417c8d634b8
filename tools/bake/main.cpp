/*
 * Reads the command line, bakes the content with all bakers and turns the report into an exit
 * code: 0 for success, 1 when the report has errors, 2 for bad usage.
 */
#include <chrono>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/GameTypes.h"
#include "bake/Bakers.h"

int main(int argc, char** argv) {
    constexpr int kBadUsage = 2;

    Bake::BakeOptions options{.registerGame = [] { Kivo::GameTypes().RegisterComponents(); }};
    CLI::App command("Checks Kivo's content and bakes it into bundles.", "kivo-bake");
    command.add_option("--content", options.content, "The content folder")->required();
    command.add_option("--out", options.out, "Where the bundles go")->required();
    command.add_option("--code", options.code, "tools/bake, so that only a changed baker bakes its content again");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help`; exit() then prints the help and returns 0, so asking for
        // help does not count as bad usage.
        return command.exit(error) == 0 ? 0 : kBadUsage;
    }

    const auto start = std::chrono::steady_clock::now();
    const Bake::BakeReport report = Bake::BakeContent(options, Bake::AllBakers());
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (!report.errors.empty()) {
        return 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("Baked {} assets ({} of {} jobs) in {:.1f} s\n", report.assets, report.jobsRun, report.jobs,
               elapsed.count());
    return 0;
}
