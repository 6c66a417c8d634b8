/*
 * Takes the content through planning, running jobs, packing, checking and publishing, and stops
 * after the first step that leaves an error. Jobs fill their own tasks on worker threads; the main
 * thread then merges the tasks into one catalogue. Bundles are packed and checked in a staging
 * folder, so the output folder gets new ones after the checks have passed.
 */
#include "bake/core/Driver.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "bake/core/Files.h"
#include "bake/core/JobCache.h"
#include "bake/core/Packer.h"
#include "engine/core/Log.h"
#include "engine/platform/Runtime.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

/// A job and what became of it.
struct Task {
    Job job;
    // Prefixed with the baker's name, since job names are unique just within a baker; it is the
    // key of the cached record.
    std::string id;
    uint64_t code = 0;
    bool ran = false;
    std::vector<Asset> assets;
    std::vector<std::string> errors;
};

/// Runs `action` and notes why it failed. An error that does not know its place is put down to `culprit`.
void Attempt(std::vector<std::string>& errors, std::string_view culprit, const std::function<void()>& action) {
    try {
        action();
    } catch (const ContentError& error) {
        errors.emplace_back(error.what());
    } catch (const std::exception& error) {
        errors.push_back(fmt::format("{}: {}", culprit, Engine::Log::Describe(error)));
    }
}

/// Covers the baker's own folder and those that all bakers build on.
uint64_t CodeFingerprint(const fs::path& code, const std::string& baker) {
    if (code.empty()) {
        return fs::last_write_time("/proc/self/exe").time_since_epoch().count();
    }
    std::string sources;
    for (const std::string_view folder : {"core", "documents", baker.c_str()}) {
        for (const std::string& file : ListFiles(code, folder, "")) {
            sources += ReadFile(code / file).value_or("");
        }
    }
    return Fingerprint(sources);
}

class Bakery {
public:
    Bakery(const BakeOptions& options, const BakerList& bakers)
        : options_(options),
          bakers_(bakers),
          content_(options.content),
          cache_(options.out / ".cache/jobs"),
          staged_(options.out / ".cache/staged") {}

    BakeReport Run() {
        // Later steps rely on what earlier ones left in the members, so the order is fixed.
        for (const auto step : {&Bakery::Plan, &Bakery::RunJobs, &Bakery::Pack, &Bakery::Check, &Bakery::Publish}) {
            Attempt(report_.errors, "kivo-bake", [&] { (this->*step)(); });
            if (!report_.errors.empty()) {
                break;
            }
        }
        return report_;
    }

private:
    void Plan() {
        for (const auto& baker : bakers_) {
            const uint64_t code = CodeFingerprint(options_.code, baker->Name());
            for (const Job& job : baker->Plan(content_)) {
                tasks_.push_back({.job = job, .id = baker->Name() + ':' + job.name, .code = code});
            }
        }
        report_.jobs = static_cast<int>(tasks_.size());
    }

    void RunJobs() {
        // The workers draw indices from one counter, so each task belongs to one thread and tasks_
        // needs no lock as long as it does not grow here. With 3 tasks, drawing index 3 ends a
        // worker.
        std::atomic<size_t> next = 0;
        // The hardware count may be 0 when it is unknown.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t index = next++; index < tasks_.size(); index = next++) {
                    Task& task = tasks_[index];
                    Attempt(task.errors, task.job.name, [&] { RunJob(task); });
                }
            });
        }
        // Joins the threads, so Collect reads finished tasks. Merging in task order makes the
        // order of errors and the winner of a duplicate independent of which job ends first.
        workers.clear();
        std::ranges::for_each(tasks_, [this](Task& task) { Collect(task); });
    }

    void RunJob(Task& task) const {
        std::optional<JobRecord> record = cache_.Load(task.id);
        if (!record || record->code != task.code || !record->inputs.AreUnchanged(content_)) {
            task.ran = true;
            Workbench bench(content_);
            task.job.run(bench);
            record = JobRecord{task.code, bench.Inputs(), bench.TakeAssets()};
            // Not reached when the job throws, so a failed job leaves its previous record as it
            // was.
            cache_.Store(task.id, *record);
        }
        task.assets = std::move(record->assets);
    }

    void Collect(Task& task) {
        report_.jobsRun += task.ran;

        // A mistake in a shared file fails every job that reads it.
        for (const std::string& error : task.errors) {
            if (std::ranges::count(report_.errors, error) == 0) {
                report_.errors.push_back(error);
            }
        }
        for (Asset& asset : task.assets) {
            // The first asset to claim a path stays in the catalogue; a later one is reported with
            // both places.
            const auto [entry, isNew] = catalogue_.try_emplace(asset.path);
            if (isNew) {
                entry->second = std::move(asset);
                continue;
            }
            report_.errors.push_back(fmt::format("{}: duplicate asset '{}'; the other is at {}",
                                                 asset.source.ToString(), asset.path, entry->second.source.ToString()));
        }
    }

    void Pack() {
        report_.assets = static_cast<int>(catalogue_.size());
        PackBundles(catalogue_, staged_);
    }

    void Check() {
        // Errors logged while the engine starts, the game registers or the bakers check fail the
        // bake, even if nothing throws.
        const int errorsBefore = Engine::Log::ErrorCount();
        const Engine::Runtime runtime({.assets = staged_});
        if (options_.registerGame) {
            options_.registerGame();
        }
        for (const auto& baker : bakers_) {
            // Caught per baker, so one baker's objection does not hide those of the next.
            Attempt(report_.errors, baker->Name(), [&] { baker->Check(content_, catalogue_); });
        }
        if (Engine::Log::ErrorCount() > errorsBefore) {
            throw std::runtime_error("errors were logged while the content was checked");
        }
    }

    void Publish() {
        CopyBundles(staged_, options_.out);
        std::vector<std::string> ids;
        std::ranges::transform(tasks_, back_inserter(ids), &Task::id);
        // Records of jobs that are no longer planned go after a successful bake; a failed one
        // keeps them.
        cache_.KeepOnly(ids);
    }

    const BakeOptions& options_;
    const BakerList& bakers_;
    ContentFolder content_;
    JobCache cache_;
    fs::path staged_;
    std::vector<Task> tasks_;
    Catalogue catalogue_;
    BakeReport report_;
};

}  // namespace

BakeReport BakeContent(const BakeOptions& options, const BakerList& bakers) {
    if (!fs::is_directory(options.content)) {
        return {.errors = {fmt::format("{}: no such folder", options.content.string())}};
    }
    BakeReport report;
    // Also catches a cache folder that cannot be made in the constructor; the assignment is then
    // skipped and the report holds just that error.
    Attempt(report.errors, options.out.string(), [&] { report = Bakery(options, bakers).Run(); });
    return report;
}

}  // namespace Bake
