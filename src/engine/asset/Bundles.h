#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/asset/BundleManifest.h"

namespace Engine {

class BundleFile;

/// A loaded bundle: a group of assets that are read together and let go together.
/// While it is loaded, its files stand in for the packaged ones of the same paths.
class AssetBundle final : public RefCounted {
public:
    explicit AssetBundle(std::shared_ptr<BundleFile> file) : file_(std::move(file)) {}

    /// A scene's bundle is loaded for what it depends on; the scene itself comes through `Scenes`.
    bool HoldsScenes() const;

    /// In the order of their paths; nothing once unloaded. Throws when one is damaged.
    std::vector<Ref<Asset>> LoadAllAssets() const;

    /// Closes the file. With `unloadAssets` its assets leave the cache, and each is freed once nothing uses it.
    void Unload(bool unloadAssets);

private:
    std::shared_ptr<BundleFile> file_;
};

/// The baked content. `Assets::Load` reaches every packaged asset by its path, whether its bundle is loaded or not.
namespace Bundles {

/// Makes `folder` the source of all assets; an empty path mounts nothing. Every bundle is checked first: a missing or
/// damaged one throws, with a line that a player can act on.
void Mount(const std::filesystem::path& folder);

/// Empty when there is no such file. Throws when it is no bundle.
Ref<AssetBundle> Load(const std::filesystem::path& file);

/// Both call back on the next tick, in the order of the requests. A failure is logged and gives an empty result.
void LoadAsync(std::filesystem::path file, std::function<void(Ref<AssetBundle>)> done);
void LoadAllAssetsAsync(Ref<AssetBundle> bundle, std::function<void(std::vector<Ref<Asset>>)> done);

/// Finishes the requests made before this call.
void Update();

/// Drops the requests under way without calling back, and closes every file.
void Reset();

}  // namespace Bundles
}  // namespace Engine
