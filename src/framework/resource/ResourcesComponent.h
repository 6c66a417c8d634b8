#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Game.h"
#include "framework/resource/AssetBundleHelper.h"

namespace Drom {

/// One loaded bundle.
struct ABInfo final : Entity, IAwake<std::string, Ref<Engine::AssetBundle>>, IDestroy {
    std::string Name;
    int RefCount = 0;
    Ref<Engine::AssetBundle> AssetBundle;
    bool AlreadyLoadAssets = false;

    /// Unloads the bundle, with its assets if `unload`, and disposes the record.
    void Destroy(bool unload);
};

/// Loads bundles with all they depend on, counts the loads of each, and hands out their assets by name.
/// Bundle names may come in any case; asset names are exact.
class ResourcesComponent final : public Entity, public IAwake<> {
public:
    static inline Weak<ResourcesComponent> Instance;

    Ref<Engine::BundleManifest> AssetBundleManifestObject;

    /// Takes one reference to the bundle and to each of its dependencies. A missing file is a warning.
    void LoadBundle(std::string_view bundleName);
    /// Completes when the assets of all of them are in the cache.
    DromTask<> LoadBundleAsync(std::string bundleName);

    void UnloadBundle(std::string_view bundleName, bool unload = true);
    /// Releases one bundle a frame.
    DromTask<> UnloadBundleAsync(std::string bundleName, bool unload = true);

    /// Both throw when the bundle is not loaded or lacks the asset.
    Ref<Engine::Asset> GetAsset(std::string_view bundleName, std::string_view assetName) const;
    const AssetMap& GetBundleAll(std::string_view bundleName) const;

    void AddResource(std::string_view bundleName, std::string_view assetName, Ref<Engine::Asset> asset);

    /// Takes the name as it is given.
    bool Contains(std::string_view bundleName) const { return bundles_.contains(bundleName); }
    /// A line "name:references" for each loaded bundle.
    std::string DebugString() const;

    const std::vector<std::string>& GetDependencies(const std::string& bundleName);
    /// The order of loading and unloading: those that depend on least come first. Throws on a cycle.
    std::vector<std::string> GetSortedDependencies(const std::string& bundleName);

    void LoadOneBundle(std::string_view bundleName);
    /// The new record; empty when the bundle was loaded already or is missing.
    DromTask<Ref<ABInfo>> LoadOneBundleAsync(std::string bundleName);
    DromTask<> LoadOneBundleAllAssets(Ref<ABInfo> info);
    void UnloadOneBundle(std::string_view bundleName, bool unload = true);

    void Dispose() override;

private:
    void CollectDependencies(std::vector<std::string>& path, const std::string& bundleName,
                             OrderedMap<std::string, int>& counts);
    DromTask<> LoadDependency(std::string bundleName);
    Ref<ABInfo> Find(std::string_view name) const;
    Ref<ABInfo> AddReference(std::string_view name) const;
    Ref<ABInfo> AddRecord(const std::string& name, const Ref<Engine::AssetBundle>& bundle);
    void CacheAssets(ABInfo& info, const std::vector<Ref<Engine::Asset>>& assets);

    std::map<std::string, Ref<ABInfo>, std::less<>> bundles_;
    std::map<std::string, AssetMap, std::less<>> resourceCache_;
    std::map<std::string, std::vector<std::string>> dependenciesCache_;
};

/// Remembers the bundles that were loaded through it, and releases them a little after its scene has gone.
class ResourcesLoaderComponent final : public Entity, public IAwake<>, public IDestroy {
public:
    std::vector<std::string> LoadedResource;

    DromTask<> LoadAsync(std::string bundleName);
};

void RegisterResources(TypeList& types);

}  // namespace Drom
