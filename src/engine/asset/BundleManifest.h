#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"

namespace Engine {

inline constexpr std::string_view kBundleExtension = ".bundle";

/// The table of contents of the baked content: the only asset of the bundle "StreamingAssets".
class BundleManifest final : public Asset {
public:
    static constexpr std::string_view kBundleName = "StreamingAssets";
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kExtension = ".manifest";

    struct Entry {
        uint32_t checksum = 0;                  ///< Of the bundle's file.
        std::vector<std::string> dependencies;  ///< Direct and indirect.
        std::vector<std::string> assets;
    };

    /// Throws when the text is no manifest.
    static Ref<BundleManifest> Parse(std::string_view text);
    std::string ToText() const;

    /// Nothing when the file cannot be read.
    static std::optional<uint32_t> ChecksumOf(const std::filesystem::path& file);

    /// Every bundle that this one needs, directly or not; empty for a name that is not listed.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

    /// By file name: "uihome.bundle".
    std::map<std::string, Entry, std::less<>> bundles;
};

}  // namespace Engine
