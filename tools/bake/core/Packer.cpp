/*
 * Sorts assets into zip bundles by the bundle each one names, works out which bundles each needs,
 * directly or through others, and records that with a checksum in a manifest. Names and order come
 * from sorted maps, so unchanged bundles can be recognised by their bytes and left alone.
 * PackBundles fills a folder; CopyBundles later brings another folder in line with it.
 */
#include "bake/core/Packer.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "bake/core/Files.h"
#include "engine/asset/BundleManifest.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::BundleManifest;

using Bundle = std::vector<const Asset*>;

/// For each bundle, the bundles it needs directly, each with one of its own assets that is the reason.
using Needs = std::map<std::string, std::map<std::string, const Asset*>>;

/// 1 January 1980 in the zip format: the same content gives the same bytes on any day.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;

// This name is the key for bundles, needs and manifest entries alike, so they must agree on it.
std::string FileNameOf(const Asset& asset) {
    return asset.bundle + std::string(Engine::kBundleExtension);
}

/// Entries are stored, not compressed: the large ones are compressed formats already, and loading is a plain read.
std::string Zip(const Bundle& assets) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // The archive takes over one reference and drops it when it is closed or discarded; the extra
    // one keeps the packed bytes readable afterwards.
    zip_source_keep(memory.get());
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const Asset* asset : assets) {
        // The 0 leaves the bytes with the asset; libzip reads them in zip_close, so the assets
        // must live until then.
        zip_source_t* bytes = zip_source_buffer(archive, asset->bytes.data(), asset->bytes.size(), 0);
        const zip_int64_t index =
            zip_file_add(archive, (asset->path + asset->extension).c_str(), bytes, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the source only once adding has succeeded.
            zip_source_free(bytes);
            zip_discard(archive);
            throw ContentError(asset->source, fmt::format("'{}' cannot be put into a bundle", asset->path));
        }
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_dostime(archive, index, 0, kFixedDate, 0);
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open.
        zip_discard(archive);
        throw std::runtime_error("cannot pack a bundle");
    }

    zip_stat_t written;
    zip_source_stat(memory.get(), &written);
    std::string bytes(written.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    // A missing file reads as nothing, which differs from any bytes, so it is written.
    if (ReadFile(file) != bytes) {
        ReplaceFile(file, bytes);
    }
}

Needs DirectNeeds(const Catalogue& catalogue) {
    Needs needs;
    for (const auto& [path, asset] : catalogue) {
        // Makes an entry even for a bundle that needs nothing, because CollectNeeds looks each one
        // up with at().
        auto& own = needs[FileNameOf(asset)];
        for (const std::string& reference : asset.references) {
            const auto other = catalogue.find(reference);
            if (other != catalogue.end() && other->second.bundle != asset.bundle) {
                // The first asset in path order stays as the reason.
                own.try_emplace(FileNameOf(other->second), &asset);
            }
        }
    }
    return needs;
}

void CollectNeeds(const Needs& needs, const std::string& start, const std::string& bundle,
                  std::set<std::string>& found) {
    // If a needs b, b needs c and c needs a, starting at a reaches c, where the error is thrown;
    // on the way out the calls for b and a each add their step as a note.
    for (const auto& [needed, reason] : needs.at(bundle)) {
        if (needed == start) {
            throw ContentError(reason->source, fmt::format("'{}' makes {} need {}, which needs it in turn",
                                                           reason->path, bundle, needed));
        }
        // Stops at bundles already visited. That also ends a circle that `start` is not part of;
        // it is reported when one of its own bundles is the start.
        if (!found.insert(needed).second) {
            continue;
        }
        try {
            CollectNeeds(needs, start, needed, found);
        } catch (const ContentError& circle) {
            throw circle.WithNote(reason->source, fmt::format("'{}' makes {} need {}", reason->path, bundle, needed));
        }
    }
}

void RemoveBundlesExcept(const fs::path& folder, const std::function<bool(const std::string&)>& isWanted) {
    for (const std::string& name : ListFiles(folder, "", Engine::kBundleExtension)) {
        // The published folder holds the staging folder below .cache, and ListFiles goes down into
        // it; the bundles there must stay.
        const bool isInSubfolder = name.find('/') != name.npos;
        if (!isInSubfolder && !isWanted(name)) {
            fs::remove(folder / name);
        }
    }
}

}  // namespace

void PackBundles(const Catalogue& catalogue, const fs::path& folder) {
    std::map<std::string, Bundle> bundles;
    for (const auto& [path, asset] : catalogue) {
        bundles[FileNameOf(asset)].push_back(&asset);
    }

    fs::create_directories(folder);
    const Needs needs = DirectNeeds(catalogue);
    const auto manifest = Engine::MakeRef<BundleManifest>();
    for (const auto& [name, assets] : bundles) {
        std::set<std::string> dependencies;
        CollectNeeds(needs, name, name, dependencies);
        WriteIfChanged(folder / name, Zip(assets));

        BundleManifest::Entry& entry = manifest->bundles[name];
        entry.checksum = BundleManifest::ChecksumOf(folder / name).value();
        entry.dependencies.assign(dependencies.begin(), dependencies.end());
        std::ranges::transform(assets, back_inserter(entry.assets), &Asset::path);
    }

    const Asset contents{.path = std::string(BundleManifest::kAssetName),
                         .extension = std::string(BundleManifest::kExtension),
                         .bytes = manifest->ToText()};
    WriteIfChanged(folder / BundleManifest::kBundleName, Zip({&contents}));
    RemoveBundlesExcept(folder, [&](const std::string& name) { return bundles.contains(name); });
}

void CopyBundles(const fs::path& from, const fs::path& to) {
    std::vector<std::string> names = ListFiles(from, "", Engine::kBundleExtension);
    names.emplace_back(BundleManifest::kBundleName);

    // Everything that can fail for lack of space happens before the first old file is replaced.
    std::vector<std::string> changed;
    for (const std::string& name : names) {
        if (ReadFile(from / name) != ReadFile(to / name)) {
            // Overwrites a .new file that an interrupted copy left behind.
            fs::copy_file(from / name, to / (name + ".new"), fs::copy_options::overwrite_existing);
            changed.push_back(name);
        }
    }
    for (const std::string& name : changed) {
        fs::rename(to / (name + ".new"), to / name);
    }
    // Comes after the renames, as the old manifest may still list a bundle that goes.
    RemoveBundlesExcept(to, [&](const std::string& name) { return fs::exists(from / name); });
}

}  // namespace Bake
