#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

/// What one benchmark measured, at the best of its runs.
struct Result {
    double milliseconds = 0;  ///< Of wall time, for one iteration.
    std::map<std::string, double> counters;
};

/// Runs the benchmarks of an area and holds their figures against the targets.
class Suite {
public:
    /// A smoke run takes one iteration of each benchmark and forgives every miss.
    explicit Suite(bool smoke) : smoke_(smoke) {}

    bool IsSmoke() const { return smoke_; }
    bool HasMissed() const { return missed_; }

    /// Runs `body` now. With `iterations`, a run has exactly that many.
    Result Measure(const std::function<void(benchmark::State&)>& body, int iterations = 0) const;

    /// Prints the line of one target. `unit` is "x" for a ratio, or "ms", "MB".
    void AtMost(std::string_view what, double measured, double limit, std::string_view unit);
    void AtLeast(std::string_view what, double measured, double limit, std::string_view unit);

private:
    void Report(std::string_view what, double measured, std::string_view bound, double limit, std::string_view unit,
                bool met);

    bool smoke_;
    bool missed_ = false;
};

/// How often this process has taken memory from the heap with `new`.
int64_t HeapAllocations();

/// The folder of this build's bundles. Its programs lie in `Engine::Application::ProgramFolder()`.
std::filesystem::path BakedAssets();

// The areas, each in the folder of its name.
void App(Suite& suite);
void Bake(Suite& suite);
void Battle(Suite& suite);
void Framework(Suite& suite);
void Player(Suite& suite);
void World(Suite& suite);
void Render(Suite& suite);
void Screens(Suite& suite);

}  // namespace Bench
