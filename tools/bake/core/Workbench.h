#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bake/core/ContentFolder.h"

namespace Bake {

/// One baked thing that the game can load.
struct Asset {
    std::string path;       ///< What the game asks for: "Sprites/icon-gold". Unique in the whole game.
    std::string extension;  ///< With its dot. It chooses the engine's loader.
    std::string bytes;
    Location source;  ///< Where a designer would look for it.

    /// Without the extension. When empty, the bundle is named after the folder of `path`.
    std::string bundle;

    /// Paths of the assets it needs; their bundles become dependencies of its own. Unknown paths are ignored.
    std::vector<std::string> references;
};

/// What a job looked at, with a fingerprint of what it saw.
struct JobInputs {
    std::map<std::string, uint64_t> files;
    std::map<std::pair<std::string, std::string>, uint64_t> listings;  ///< By folder and suffix.

    bool AreUnchanged(const ContentFolder& content) const;
};

/// A job's hands. It notes what the job reads, which is how the next bake knows whether to run the job again.
/// The reading functions are those of ContentFolder.
class Workbench {
public:
    explicit Workbench(const ContentFolder& content) : content_(content) {}

    std::vector<std::string> List(const std::string& folder, const std::string& suffix);
    const std::string& ReadText(const std::string& file);
    const Value& ReadYaml(const std::string& file);

    void Emit(Asset asset);

    const JobInputs& Inputs() const { return inputs_; }
    std::vector<Asset> TakeAssets() { return std::move(assets_); }

private:
    const ContentFolder& content_;
    JobInputs inputs_;
    std::vector<Asset> assets_;
};

}  // namespace Bake
