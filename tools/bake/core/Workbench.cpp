/*
 * Notes a fingerprint of each listing and text that a job reads, and collects the assets it emits.
 * AreUnchanged later repeats those listings and reads on the content folder and compares, so both
 * sides have to compute their fingerprints in the same way.
 */
#include "bake/core/Workbench.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "bake/core/Files.h"

namespace Bake {
namespace {

// Covers the names alone. An edit inside a listed file shows only through `files`, once the job
// has read it.
uint64_t FingerprintOfNames(const std::vector<std::string>& files) {
    return Fingerprint(fmt::format("{}", fmt::join(files, "\n")));
}

/// "Prefabs/Effect/spark" goes into "prefabs_effect"; a path without a folder has a bundle to itself.
std::string BundleName(const Asset& asset) {
    // Without a slash rfind gives npos, and substr then keeps the whole path.
    std::string name = asset.bundle.empty() ? asset.path.substr(0, asset.path.rfind('/')) : asset.bundle;
    for (char& letter : name) {
        letter = letter == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name;
}

}  // namespace

bool JobInputs::AreUnchanged(const ContentFolder& content) const {
    const auto sameFile = [&](const auto& seen) {
        // A file that is gone counts as changed, and is not read.
        return content.Exists(seen.first) && Fingerprint(content.ReadText(seen.first)) == seen.second;
    };
    const auto sameListing = [&](const auto& seen) {
        const auto& [folder, suffix] = seen.first;
        return FingerprintOfNames(content.List(folder, suffix)) == seen.second;
    };
    return std::ranges::all_of(files, sameFile) && std::ranges::all_of(listings, sameListing);
}

std::vector<std::string> Workbench::List(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> files = content_.List(folder, suffix);
    inputs_.listings[{folder, suffix}] = FingerprintOfNames(files);
    return files;
}

const std::string& Workbench::ReadText(const std::string& file) {
    const std::string& text = content_.ReadText(file);
    inputs_.files[file] = Fingerprint(text);
    return text;
}

const Value& Workbench::ReadYaml(const std::string& file) {
    // Called for its note alone; without it, a change to the file would go unnoticed by
    // AreUnchanged.
    ReadText(file);
    return content_.ReadYaml(file);
}

void Workbench::Emit(Asset asset) {
    if (asset.path.empty() || asset.path.starts_with('/') || asset.path.ends_with('/')) {
        throw ContentError(asset.source, fmt::format("'{}' is not an asset path", asset.path));
    }
    asset.bundle = BundleName(asset);
    assets_.push_back(std::move(asset));
}

}  // namespace Bake
