/*
 * Keeps one file per job: a line of JSON that describes the record, then the bytes of its assets
 * end to end. Store and Load must agree on the header's keys and on the order of the assets, since
 * the bytes carry no marks of their own. A missing or damaged file counts as no record, so the job
 * simply runs again.
 */
#include "bake/core/JobCache.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/core/Files.h"

namespace Bake {

namespace fs = std::filesystem;
using nlohmann::json;

// A record's file is a line of JSON followed by the bytes of its assets.

JobCache::JobCache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

std::optional<JobRecord> JobCache::Load(const std::string& job) const try {
    const std::string stored = ReadFile(FileOf(job)).value_or("");
    // Without a newline, find gives npos, and adding 1 wraps it to 0. The header is then empty and
    // fails to parse, which also covers a missing file.
    size_t offset = stored.find('\n') + 1;
    const json header = json::parse(stored.substr(0, offset));

    JobRecord record{.code = header.at("code")};
    header.at("files").get_to(record.inputs.files);
    header.at("listings").get_to(record.inputs.listings);
    for (const json& entry : header.at("assets")) {
        Asset asset{.path = entry.at("path"),
                    .extension = entry.at("extension"),
                    .bytes = stored.substr(offset, entry.at("size")),
                    .source = Location(entry.at("file"), entry.at("line")),
                    .bundle = entry.at("bundle"),
                    .references = entry.at("references")};
        // substr stops at the end of the file, so a cut-off record gives short bytes, which this
        // comparison turns down.
        if (Fingerprint(asset.bytes) != entry.at("fingerprint").get<uint64_t>()) {
            return std::nullopt;
        }
        offset += asset.bytes.size();
        record.assets.push_back(std::move(asset));
    }
    return record;
} catch (const json::exception&) {
    return std::nullopt;
}

void JobCache::Store(const std::string& job, const JobRecord& record) const {
    json header = {{"code", record.code},
                   {"files", record.inputs.files},
                   {"listings", record.inputs.listings},
                   {"assets", json::array()}};
    std::string bytes;
    for (const Asset& asset : record.assets) {
        header["assets"].push_back({{"path", asset.path},
                                    {"extension", asset.extension},
                                    {"size", asset.bytes.size()},
                                    {"fingerprint", Fingerprint(asset.bytes)},
                                    {"file", asset.source.File()},
                                    {"line", asset.source.Line()},
                                    {"bundle", asset.bundle},
                                    {"references", asset.references}});
        bytes += asset.bytes;
    }
    // dump() escapes newlines in strings, so the first '\n' ends the header.
    ReplaceFile(FileOf(job), header.dump() + '\n' + bytes);
}

void JobCache::KeepOnly(const std::vector<std::string>& jobs) const {
    std::set<fs::path> wanted;
    for (const std::string& job : jobs) {
        wanted.insert(FileOf(job));
    }
    // Drafts left by an interrupted Store go too, as their names are not among the wanted.
    for (const std::string& name : ListFiles(folder_, "", "")) {
        if (!wanted.contains(folder_ / name)) {
            fs::remove(folder_ / name);
        }
    }
}

fs::path JobCache::FileOf(const std::string& job) const {
    // Padded to 16 hex digits: a fingerprint of 0xab gives 00000000000000ab.job.
    return folder_ / fmt::format("{:016x}.job", Fingerprint(job));
}

}  // namespace Bake
