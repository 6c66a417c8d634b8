#include "bake/tables/TableBaker.h"

#include <fmt/format.h>

#include "bake/tables/TableChecks.h"

namespace Bake {
namespace {

constexpr size_t kMistakesShown = 20;

/// `assetFolder` with a small first letter is the bundle's name.
void CopyInto(const std::string& assetFolder, Workbench& bench, const std::string& file) {
    bench.Emit({.path = assetFolder + '/' + std::filesystem::path(file).stem().string(),
                .extension = ".json",
                .bytes = bench.ReadText(file),
                .source = Location(file)});
}

std::string FileOf(const std::string& table) {
    return "tables/" + table + ".json";
}

}  // namespace

std::vector<Job> TableBaker::Plan(const ContentFolder& content) {
    std::vector<Job> jobs = JobPerFile(content.List("tables", ".json"), std::bind_front(CopyInto, "Tables"));
    std::ranges::move(JobPerFile(content.List("legacy", ".json"), std::bind_front(CopyInto, "Config")),
                      std::back_inserter(jobs));
    return jobs;
}

void TableBaker::Check(const ContentFolder& content, const Catalogue& catalogue) {
    if (content.List("tables", ".json").empty()) {
        return;
    }
    cfg::Tables tables([&](const std::string& table) { return content.ReadText(FileOf(table)); });
    const auto mistakes = CheckTables(tables, [&](std::string_view path) { return catalogue.contains(path); });
    if (mistakes.empty()) {
        return;
    }

    std::string report = fmt::format("{} mistakes", mistakes.size());
    for (const TableMistake& mistake : mistakes | std::views::take(kMistakesShown)) {
        const std::string row = mistake.row > 0 ? fmt::format(" row {}:", mistake.row) : "";
        report += fmt::format("\n{}:{} {}", FileOf(mistake.file), row, mistake.reason);
    }
    throw ContentError(Location("tables"), report);
}

}  // namespace Bake
