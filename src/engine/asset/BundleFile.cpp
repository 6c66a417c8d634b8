/*
 * Serves assets out of a zip archive that stays open as long as the object lives. The constructor
 * lists the entries by path, and Read finds a path in that list and unpacks the entry by its
 * index. Damage ends in Fail, which throws, whereas an unknown path is just an empty result.
 */
#include "engine/asset/BundleFile.h"

#include <fmt/format.h>
#include <zip.h>

namespace Engine {
namespace {

/// An entry that claims to be larger is damaged.
constexpr uint64_t kLargestAsset = 256 << 20;

}  // namespace

// The archive is opened for reading only, so zip_discard can close it with nothing to write back.
BundleFile::BundleFile(std::filesystem::path file)
    : file_(std::move(file)), archive_(zip_open(file_.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_) {
        Fail("it is missing or no zip archive");
    }
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive_.get(), index, 0, &entry) != 0 || entry.size > kLargestAsset) {
            Fail("its table of contents is damaged");
        }
        const std::string name = entry.name;
        // The last dot splits the name: "Sprites/icon.gold.png" gives the path "Sprites/icon.gold"
        // and the extension ".png". Names without a dot are skipped, and of two entries with one
        // path the later stays.
        if (const size_t dot = name.rfind('.'); dot != name.npos) {
            entries_[name.substr(0, dot)] = {entry.index, entry.size, name.substr(dot)};
        }
    }
}

std::vector<std::string> BundleFile::AssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_) {
        paths.push_back(path);
    }
    return paths;
}

std::optional<AssetFile> BundleFile::Read(std::string_view path) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    const Entry& entry = found->second;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                   zip_fclose);

    // The checksum is compared only by a read that runs into the end.
    std::string bytes(entry.size + 1, '\0');
    // The extra byte makes room for a second read, which must return 0: more data or an error
    // there counts as damage.
    if (!stream || zip_fread(stream.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(stream.get(), &bytes.back(), 1) != 0) {
        Fail(fmt::format("\"{}\" in it is damaged", path));
    }
    bytes.pop_back();
    return AssetFile{entry.extension, std::move(bytes)};
}

void BundleFile::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot read the bundle {}: {}", file_.string(), reason));
}

}  // namespace Engine
