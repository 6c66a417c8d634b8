/*
 * Loads bundles with their dependencies, counts their users and keeps their assets by bundle and
 * asset name. A load lists the dependencies first, then adds a reference to each record in
 * bundles_ or makes a new one, and files the assets in resourceCache_. An unload walks the same
 * kind of list and drops a record whose count runs out. Synchronous loads take no lock, so
 * asynchronous ones look again after waiting. A ResourcesLoaderComponent remembers its loads and
 * gives them back some time after its disposal. The manifest comes first, since dependencies are
 * read from it.
 */
#include "framework/resource/ResourcesComponent.h"

#include "framework/task/DromTaskHelper.h"
#include "framework/timer/CoroutineLock.h"
#include "framework/timer/TimerComponent.h"

namespace Drom {
namespace {

using AssetBundleHelper::BundleNameToLower;
using Engine::BundleManifest;

constexpr int kBundleLockTimeoutMs = 60'000;
constexpr int kLoaderReleaseDelayMs = 5000;

// The key is a hash, so two names that collide merely wait for each other. The type keeps bundle
// locks and loader locks apart, which lets a load hold the loader lock of a name while it takes
// the bundle lock of the same name.
DromTask<Ref<CoroutineLock>> Lock(int type, const std::string& name, int timeoutMs) {
    const auto key = static_cast<int64_t>(std::hash<std::string>{}(name));
    return CoroutineLockComponentSystem::Wait(*CoroutineLockComponent::Instance, type, key, timeoutMs);
}

DromTask<Ref<CoroutineLock>> LockBundle(const std::string& name) {
    return Lock(CoroutineLockType::Resources, name, kBundleLockTimeoutMs);
}

DromTask<Ref<CoroutineLock>> LockLoader(const std::string& name) {
    return Lock(CoroutineLockType::ResourcesLoader, name, 0);
}

// Owns its list of names, since the loader that held them is disposed while this waits. The loader
// lock on each name makes the release wait for a LoadAsync of that name that is still under way.
DromTask<> UnLoadAsync(std::vector<std::string> names) {
    if (!TimerComponent::Instance) {
        co_return;
    }
    co_await TimerComponent::Instance->WaitAsync(kLoaderReleaseDelayMs);
    for (const std::string& name : names) {
        const ScopedCoroutineLock lock(co_await LockLoader(name));
        // Checked again for each name, because the component may have been disposed during the
        // waits.
        if (!ResourcesComponent::Instance) {
            co_return;
        }
        co_await ResourcesComponent::Instance->UnloadBundleAsync(name);
    }
}

struct ABInfoAwakeSystem final : AwakeSystem<ABInfo, std::string, Ref<Engine::AssetBundle>> {
    void Awake(ABInfo& self, std::string name, Ref<Engine::AssetBundle> bundle) override {
        self.Name = std::move(name);
        self.AssetBundle = std::move(bundle);
        // The load that makes the record is its first user, so it must not call AddReference as
        // well.
        self.RefCount = 1;
    }
};

struct ABInfoDestroySystem final : DestroySystem<ABInfo> {
    void Destroy(ABInfo& self) override {
        self.RefCount = 0;
        self.AlreadyLoadAssets = false;
        self.AssetBundle = nullptr;
        self.Name.clear();
    }
};

struct ResourcesComponentAwakeSystem final : AwakeSystem<ResourcesComponent> {
    void Awake(ResourcesComponent& self) override {
        ResourcesComponent::Instance = self;
        // Loaded directly and not through LoadBundle, which would ask the manifest for
        // dependencies before there is one.
        self.LoadOneBundle(BundleManifest::kBundleName);
        self.AssetBundleManifestObject =
            self.GetAsset(BundleManifest::kBundleName, BundleManifest::kAssetName).As<BundleManifest>();
    }
};

struct ResourcesLoaderComponentDestroySystem final : DestroySystem<ResourcesLoaderComponent> {
    void Destroy(ResourcesLoaderComponent& self) override {
        if (!self.LoadedResource.empty()) {
            // The exchange moves the names into the detached task, which outlives this component.
            UnLoadAsync(std::exchange(self.LoadedResource, {})).Coroutine();
        }
    }
};

}  // namespace

// The bundle is unloaded before Dispose, because the destroy hook clears AssetBundle.
void ABInfo::Destroy(bool unload) {
    if (AssetBundle) {
        AssetBundle->Unload(unload);
    }
    Dispose();
}

// The cache

Ref<Engine::Asset> ResourcesComponent::GetAsset(std::string_view bundleName, std::string_view assetName) const {
    // Case is folded for the bundle name only; the asset name has to match as it was stored.
    if (const auto bundle = resourceCache_.find(BundleNameToLower(bundleName)); bundle != resourceCache_.end()) {
        if (const auto asset = bundle->second.find(assetName); asset != bundle->second.end()) {
            return asset->second;
        }
    }
    throw std::runtime_error(fmt::format("not found asset: {} {}", bundleName, assetName));
}

const AssetMap& ResourcesComponent::GetBundleAll(std::string_view bundleName) const {
    const auto bundle = resourceCache_.find(BundleNameToLower(bundleName));
    if (bundle == resourceCache_.end()) {
        throw std::runtime_error(fmt::format("not found asset: {}", bundleName));
    }
    return bundle->second;
}

void ResourcesComponent::AddResource(std::string_view bundleName, std::string_view assetName,
                                     Ref<Engine::Asset> asset) {
    resourceCache_[BundleNameToLower(bundleName)][std::string(assetName)] = std::move(asset);
}

void ResourcesComponent::CacheAssets(ABInfo& info, const std::vector<Ref<Engine::Asset>>& assets) {
    for (const Ref<Engine::Asset>& asset : assets) {
        AddResource(info.Name, asset->Name(), asset);
    }
    // Set even when the list is empty, as it is for a bundle of scenes on the asynchronous path,
    // so that later loads do not fill the record again.
    info.AlreadyLoadAssets = true;
}

std::string ResourcesComponent::DebugString() const {
    std::string text;
    for (const auto& [name, info] : bundles_) {
        text += fmt::format("{}:{}\n", name, info->RefCount);
    }
    return text;
}

// Dependencies

const std::vector<std::string>& ResourcesComponent::GetDependencies(const std::string& bundleName) {
    if (!dependenciesCache_.contains(bundleName)) {
        dependenciesCache_.emplace(bundleName, AssetBundleManifestObject->GetAllDependencies(bundleName));
    }
    return dependenciesCache_.at(bundleName);
}

// Returns the bundle itself and everything it needs, each name once, with dependencies ahead of
// their users. If A lists B and C, and B lists C, the visit to A gives A 2, the visit to B adds 1
// to both A and B, and C adds 0. The counts are A 3, B 1, C 0, so the order is C, B, A.
std::vector<std::string> ResourcesComponent::GetSortedDependencies(const std::string& bundleName) {
    std::vector<std::string> path;
    OrderedMap<std::string, int> counts;
    CollectDependencies(path, bundleName, counts);
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    std::vector<std::string> names;
    for (const auto& [name, count] : counts) {
        names.push_back(name);
    }
    return names;
}

void ResourcesComponent::CollectDependencies(std::vector<std::string>& path, const std::string& bundleName,
                                             OrderedMap<std::string, int>& counts) {
    path.push_back(bundleName);
    // This reference is held through the recursion, which adds entries to dependenciesCache_, so
    // that container must not move its values when it grows.
    const std::vector<std::string>& dependencies = GetDependencies(bundleName);
    for (const std::string& name : path) {
        // Adding 0 still matters: it creates the entry that puts a bundle without dependencies on
        // the list.
        counts[name] += static_cast<int>(dependencies.size());
    }
    for (const std::string& dependency : dependencies) {
        // path is the chain from the requested bundle down to this one. A dependency already on
        // it, as in A to B to A, would recurse without end.
        if (std::ranges::find(path, dependency) != path.end()) {
            throw std::runtime_error(fmt::format("包有循环依赖，请重新标记: {} {}", bundleName, dependency));
        }
        CollectDependencies(path, dependency, counts);
    }
    path.pop_back();
}

// Loading

Ref<ABInfo> ResourcesComponent::Find(std::string_view name) const {
    const auto found = bundles_.find(name);
    return found != bundles_.end() ? found->second : nullptr;
}

// Returns null and counts nothing when there is no record, which tells the caller to make one.
Ref<ABInfo> ResourcesComponent::AddReference(std::string_view name) const {
    const Ref<ABInfo> info = Find(name);
    if (info) {
        ++info->RefCount;
    }
    return info;
}

Ref<ABInfo> ResourcesComponent::AddRecord(const std::string& name, const Ref<Engine::AssetBundle>& bundle) {
    if (!bundle) {
        Log::Warning("assets bundle not found: {}", name);
        return nullptr;
    }
    // AddChild runs the awake hook, so the record enters bundles_ with its name, its bundle and a
    // count of 1.
    return bundles_[name] = AddChild<ABInfo>(name, bundle);
}

void ResourcesComponent::LoadBundle(std::string_view bundleName) {
    // Each name on the list gains one reference, dependencies included, which is what UnloadBundle
    // later takes back.
    for (const std::string& name : GetSortedDependencies(BundleNameToLower(bundleName))) {
        if (!name.empty()) {
            LoadOneBundle(name);
        }
    }
}

void ResourcesComponent::LoadOneBundle(std::string_view bundleName) {
    const std::string name = BundleNameToLower(bundleName);
    Ref<ABInfo> info = AddReference(name);
    if (!info) {
        info = AddRecord(name, Engine::Bundles::Load(AssetBundleHelper::Locate(name)));
    }

    // The record may come from an asynchronous load that has not reached the assets yet.
    if (info && !info->AlreadyLoadAssets && !info->AssetBundle->HoldsScenes()) {
        CacheAssets(*info, info->AssetBundle->LoadAllAssets());
    }
}

// Works in two rounds: all files are opened and recorded before the first assets are read, so a
// bundle's dependencies are in place when its own assets load.
DromTask<> ResourcesComponent::LoadBundleAsync(std::string bundleName) {
    const std::vector<std::string> names = GetSortedDependencies(BundleNameToLower(bundleName));
    std::vector<DromTask<>> files;
    for (const std::string& name : names) {
        files.push_back(LoadDependency(name));
    }
    co_await DromTaskHelper::WaitAll(std::move(files));

    // Also the records that another load has made and not yet filled.
    std::vector<DromTask<>> assets;
    for (const std::string& name : names) {
        // Find gives null for a bundle whose file could not be loaded; it is passed over and the
        // others are still filled.
        if (const Ref<ABInfo> info = Find(name); info && !info->AlreadyLoadAssets) {
            assets.push_back(LoadOneBundleAllAssets(info));
        }
    }
    co_await DromTaskHelper::WaitAll(std::move(assets));
}

DromTask<> ResourcesComponent::LoadDependency(std::string bundleName) {
    // Two loads of one name take turns here. The second then finds the record of the first and
    // adds a reference instead of opening the file again.
    const ScopedCoroutineLock lock(co_await LockBundle(bundleName));
    co_await LoadOneBundleAsync(bundleName);
}

DromTask<Ref<ABInfo>> ResourcesComponent::LoadOneBundleAsync(std::string bundleName) {
    const std::string name = BundleNameToLower(bundleName);
    // The result is null when a record was already there, so a null does not by itself mean
    // failure.
    if (AddReference(name)) {
        co_return nullptr;
    }
    const std::filesystem::path path = AssetBundleHelper::Locate(name);
    Log::Debug("Async load bundle BundleName : {}", path.string());
    const Ref<Engine::AssetBundle> bundle = co_await AssetBundleHelper::EngineLoadBundleAsync(path);

    // A synchronous load may have overtaken this one.
    co_return AddReference(name) ? nullptr : AddRecord(name, bundle);
}

DromTask<> ResourcesComponent::LoadOneBundleAllAssets(Ref<ABInfo> info) {
    const ScopedCoroutineLock lock(co_await LockBundle(info->Name));
    // While this waited for the lock, another load may have filled the record, or an unload may
    // have disposed it.
    if (info->IsDisposed() || info->AlreadyLoadAssets) {
        co_return;
    }
    std::vector<Ref<Engine::Asset>> assets;
    if (!info->AssetBundle->HoldsScenes()) {
        assets = co_await AssetBundleHelper::EngineLoadAssetAsync(info->AssetBundle);
    }
    // The record can also go away during the load. Caching the assets then would leave entries
    // that no record stands for.
    if (!info->IsDisposed()) {
        CacheAssets(*info, assets);
    }
}

// Unloading

void ResourcesComponent::UnloadBundle(std::string_view bundleName, bool unload) {
    for (const std::string& name : GetSortedDependencies(BundleNameToLower(bundleName))) {
        UnloadOneBundle(name, unload);
    }
}

DromTask<> ResourcesComponent::UnloadBundleAsync(std::string bundleName, bool unload) {
    const std::string requested = BundleNameToLower(bundleName);
    for (const std::string& name : GetSortedDependencies(requested)) {
        const ScopedCoroutineLock lock(co_await LockBundle(requested));
        UnloadOneBundle(name, unload);
        // Spreads the work over frames: a list of four names waits four times. The lock is held
        // through the wait and taken anew for the next name.
        co_await TimerComponent::Instance->WaitFrameAsync();
    }
}

void ResourcesComponent::UnloadOneBundle(std::string_view bundleName, bool unload) {
    const std::string name = BundleNameToLower(bundleName);
    const Ref<ABInfo> info = Find(name);
    // An unknown name is ignored. A count of 2 drops to 1 and the bundle stays; a count of 1 drops
    // to 0 and it goes.
    if (!info || --info->RefCount > 0) {
        return;
    }
    // Both maps forget the name before the bundle is unloaded, so no lookup finds a record half
    // destroyed. The local info keeps the record at hand after the erase.
    bundles_.erase(name);
    resourceCache_.erase(name);
    info->Destroy(unload);
}

void ResourcesComponent::Dispose() {
    if (IsDisposed()) {
        return;
    }
    Entity::Dispose();
    // Cleared so that a delayed UnLoadAsync finds no component and stops.
    Instance = nullptr;
    bundles_.clear();
    resourceCache_.clear();
}

DromTask<> ResourcesLoaderComponent::LoadAsync(std::string bundleName) {
    const ScopedCoroutineLock lock(co_await LockLoader(bundleName));
    // The loader may have been disposed while this waited for the lock; a name added now would
    // miss the release in its destroy hook.
    if (IsDisposed()) {
        Log::Error("resourceload already disposed {}", bundleName);
        co_return;
    }
    // A name counts once per loader, however often it is asked for, which matches the single
    // unload at the end.
    if (std::ranges::find(LoadedResource, bundleName) == LoadedResource.end()) {
        // Noted before the wait, so that a loader disposed in the middle of the load still
        // releases the bundle. That release needs the lock held here and therefore comes after the
        // load.
        LoadedResource.push_back(bundleName);
        co_await ResourcesComponent::Instance->LoadBundleAsync(bundleName);
    }
}

void RegisterResources(TypeList& types) {
    types.Add<ABInfoAwakeSystem, ABInfoDestroySystem, ResourcesComponentAwakeSystem,
              ResourcesLoaderComponentDestroySystem>();
}

}  // namespace Drom
