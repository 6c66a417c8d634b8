/*
 * Times a body with Google Benchmark and holds figures against limits, printing a line for each.
 * `Measure` registers one benchmark, runs it at once through a `BestRun` reporter and hands back
 * the fastest run; the caller then passes a figure to `AtMost` or `AtLeast`, which meet in
 * `Report`. A miss stays in `missed_` for the rest of the suite's life. The file also replaces the
 * global `new`, so that a caller can take the difference of two `HeapAllocations` counts.
 */
#include "bench/Suite.h"

#include <atomic>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "engine/platform/Application.h"

namespace {

std::atomic<int64_t> heapAllocations = 0;

}  // namespace

#if !__has_feature(address_sanitizer)
// Array and `nothrow` forms of `new` reach this one by default, so they are counted too;
// over-aligned ones are not. Under the address sanitizer its own allocator stays in place and the
// count remains 0.
void* operator new(size_t size) {
    // Not an atomic addition, whose cost would show in the floors.
    heapAllocations.store(heapAllocations.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (void* block = std::malloc(size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}
#endif

namespace Bench {
namespace {

constexpr int kRuns = 3;
constexpr double kSecondsPerRun = 0.2;

/// Other work on the machine only ever adds time, so the fastest run is the truest.
class BestRun final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With several repetitions the library also reports aggregates. A deviation of 1 ms
            // over runs of 12, 10 and 11 ms would beat the true best of 10, so only iteration runs
            // count.
            if (run.run_type == Run::RT_Iteration && (!best || run.GetAdjustedRealTime() < best->milliseconds)) {
                best = {.milliseconds = run.GetAdjustedRealTime(),
                        .counters = {run.counters.begin(), run.counters.end()}};
            }
        }
    }

    std::optional<Result> best;
};

}  // namespace

// An exact count is for bodies too slow or too costly to repeat freely; at 0 the library picks the
// count that fills the minimum time.
Result Suite::Measure(const std::function<void(benchmark::State&)>& body, int iterations) const {
    auto* registered = benchmark::RegisterBenchmark("measure", body);
    registered->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(smoke_ ? 1 : kRuns);
    if (smoke_ || iterations > 0) {
        registered->Iterations(smoke_ ? 1 : iterations);
    } else {
        registered->MinTime(kSecondsPerRun);
    }

    BestRun reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry is global. Without this the next call would run this body again, after what it
    // captured by reference may have gone.
    benchmark::ClearRegisteredBenchmarks();
    // Throws when no run was reported.
    return reporter.best.value();
}

void Suite::AtMost(std::string_view what, double measured, double limit, std::string_view unit) {
    Report(what, measured, "at most", limit, unit, measured <= limit);
}

void Suite::AtLeast(std::string_view what, double measured, double limit, std::string_view unit) {
    Report(what, measured, "at least", limit, unit, measured >= limit);
}

void Suite::Report(std::string_view what, double measured, std::string_view bound, double limit, std::string_view unit,
                   bool met) {
    // A NaN, as from 0 / 0, fails either comparison and so counts as a miss.
    missed_ |= !met && !smoke_;
    const char* verdict = met ? "ok" : "MISS";
    fmt::print("{:<5}{:<66}{:>9.2f} {:<3} {} {} {}\n", smoke_ ? "ran" : verdict, what, measured, unit, bound, limit,
               unit);
    std::fflush(stdout);
}

int64_t HeapAllocations() {
    return heapAllocations;
}

std::filesystem::path BakedAssets() {
    return Engine::Application::BuiltAssets();
}

}  // namespace Bench
