/*
 * Finds assets in bundles, both those mounted from a folder at the start and those loaded one by
 * one later. Mount hands the shared source to Assets, checks each bundle against the manifest and
 * adds it; Load adds a bundle that the source refers to only weakly. The async calls start no
 * thread: they queue a request, and the next Update runs the load and then its callback.
 */
#include "engine/asset/Bundles.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "engine/asset/BundleFile.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Finds an asset in the loaded bundles, the latest first, and then in the packaged ones.
class BundleSource final : public AssetSource {
public:
    void AddPackaged(const fs::path& file) {
        const auto bundle = std::make_shared<BundleFile>(file);
        for (std::string& path : bundle->AssetPaths()) {
            // A path that is already there moves to the newer bundle. The map's pointers are what
            // keeps packaged bundles open.
            packaged_[std::move(path)] = bundle;
        }
    }

    // The weak reference lets a bundle drop out of the search once its last owner lets go of it.
    void AddLoaded(const std::shared_ptr<BundleFile>& bundle) {
        std::erase_if(loaded_, [](const auto& other) { return other.expired(); });
        loaded_.push_back(bundle);
    }

    std::optional<AssetFile> Read(std::string_view path) override {
        // Counts down from the newest bundle; testing before the decrement keeps the unsigned
        // index from running below 0. The locked pointer holds the bundle open during the read.
        for (size_t index = loaded_.size(); index-- > 0;) {
            const auto bundle = loaded_[index].lock();
            if (std::optional<AssetFile> file = bundle ? bundle->Read(path) : std::nullopt) {
                return file;
            }
        }
        const auto found = packaged_.find(path);
        return found == packaged_.end() ? std::nullopt : found->second->Read(path);
    }

private:
    std::map<std::string, std::shared_ptr<BundleFile>, std::less<>> packaged_;
    std::vector<std::weak_ptr<BundleFile>> loaded_;
};

std::shared_ptr<BundleSource> source = std::make_shared<BundleSource>();
std::vector<std::function<void()>> requests;

Ref<BundleManifest> ReadManifest(const fs::path& folder) {
    const fs::path file = folder / BundleManifest::kBundleName;
    if (!fs::exists(file)) {
        throw std::runtime_error(fmt::format("there are no bundles in {}: build the game again", folder.string()));
    }
    try {
        // A bundle without the manifest makes value() throw, so it is reported as damaged too.
        return BundleManifest::Parse(BundleFile(file).Read(BundleManifest::kAssetName).value().bytes);
    } catch (const std::exception&) {
        throw std::runtime_error(fmt::format("the bundle {} is damaged: build the game again", file.string()));
    }
}

template <class Result>
void Request(std::function<Result()> load, std::function<void(Result)> done) {
    requests.emplace_back([load = std::move(load), done = std::move(done)] {
        // Starts out as a null bundle or an empty list, which is what `done` receives when the
        // load assigns nothing.
        Result result;
        Guarded([&] { result = load(); });
        done(std::move(result));
    });
}

}  // namespace

bool AssetBundle::HoldsScenes() const {
    const auto isScene = [](const std::string& path) { return path.starts_with("Scenes/"); };
    return file_ && std::ranges::any_of(file_->AssetPaths(), isScene);
}

std::vector<Ref<Asset>> AssetBundle::LoadAllAssets() const {
    std::vector<Ref<Asset>> assets;
    if (file_) {
        for (const std::string& path : file_->AssetPaths()) {
            // Goes through the cache and the source, not straight to this file, so an asset that
            // is already loaded is shared.
            assets.push_back(Assets::Require<Asset>(path));
        }
    }
    return assets;
}

void AssetBundle::Unload(bool unloadAssets) {
    // Taking the file out first makes a second call do nothing. The local pointer keeps the bundle
    // open until the paths have been walked.
    const std::shared_ptr<BundleFile> file = std::exchange(file_, nullptr);
    if (file && unloadAssets) {
        // This drops only the cache's hold on each asset.
        std::ranges::for_each(file->AssetPaths(), Assets::Unload);
    }
}

void Bundles::Mount(const fs::path& folder) {
    Assets::RegisterLoader(std::string(BundleManifest::kExtension),
                           [](std::string_view, const std::string& text) { return BundleManifest::Parse(text); });
    Assets::SetSource(source);
    // Without a folder there are no packaged bundles, yet the source is in place for those that
    // Load adds.
    if (folder.empty()) {
        return;
    }
    const Ref<BundleManifest> manifest = ReadManifest(folder);
    // The names come in sorted order, so when "a.bundle" and "b.bundle" hold the same path, the
    // one in "b.bundle" is used.
    for (const auto& [name, entry] : manifest->bundles) {
        const fs::path file = folder / name;
        // An empty checksum differs from every number, so a file that cannot be read fails here as
        // well.
        if (const std::optional<uint32_t> checksum = BundleManifest::ChecksumOf(file); checksum != entry.checksum) {
            throw std::runtime_error(fmt::format("the bundle {} is {}: build the game again", file.string(),
                                                 checksum ? "damaged" : "missing"));
        }
        source->AddPackaged(file);
    }
}

Ref<AssetBundle> Bundles::Load(const fs::path& file) {
    if (!fs::exists(file)) {
        return nullptr;
    }
    const auto bundle = std::make_shared<BundleFile>(file);
    source->AddLoaded(bundle);
    return MakeRef<AssetBundle>(bundle);
}

void Bundles::LoadAsync(fs::path file, std::function<void(Ref<AssetBundle>)> done) {
    Request<Ref<AssetBundle>>([file = std::move(file)] { return Load(file); }, std::move(done));
}

void Bundles::LoadAllAssetsAsync(Ref<AssetBundle> bundle, std::function<void(std::vector<Ref<Asset>>)> done) {
    Request<std::vector<Ref<Asset>>>([bundle = std::move(bundle)] { return bundle->LoadAllAssets(); }, std::move(done));
}

void Bundles::Update() {
    // The list is emptied before the first request runs, so a callback may queue another without
    // disturbing the loop; that one waits for the next Update.
    for (const std::function<void()>& request : std::exchange(requests, {})) {
        Guarded(request);
    }
}

void Bundles::Reset() {
    // Waiting requests are dropped and their callbacks never run.
    std::exchange(requests, {}).clear();
    // Assets keeps the old source until Mount hands it this one.
    source = std::make_shared<BundleSource>();
}

}  // namespace Engine
