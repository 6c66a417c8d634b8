/*
 * Keeps loaded assets in a table by path and turns files into assets with a loader chosen by
 * extension. LoadAny tries the cache, then reads the source and passes the bytes to Decode; the
 * loader of a document may come back through AssetLinks for the assets it names. Cache, loaders
 * and source share one global that Reset replaces whole, so the source and any further loaders
 * have to be set again after it.
 */
#include "engine/asset/Assets.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

struct CacheEntry {
    // Still finds an unloaded asset while something else holds it, so that its path does not yield
    // a second copy.
    Weak<Asset> asset;
    Ref<Asset> owner;  ///< Empty once unloaded.
    bool permanent = false;
    // Set while the loader runs. Meeting it again means a cycle, such as A naming B and B naming
    // A.
    bool loading = false;
};

struct Library {
    std::map<std::string, CacheEntry, std::less<>> cache;
    std::map<std::string, Assets::Loader, std::less<>> loaders;
    std::shared_ptr<AssetSource> source;
};

Library library;

class AssetLinks final : public FieldLinks {
    Object* FindObject(std::string_view /*path*/, Accepts /*accepts*/) const override { return nullptr; }
    Ref<RefCounted> LoadAsset(std::string_view path) const override { return Assets::LoadAny(path); }
};

Ref<Asset> LoadText(std::string_view /*path*/, std::string bytes) {
    auto asset = MakeRef<TextAsset>();
    asset->text = std::move(bytes);
    return asset;
}

Ref<Asset> LoadData(std::string_view /*path*/, const std::string& bytes) {
    return Assets::ParseDocument(bytes);
}

Ref<Asset> Decode(std::string_view path, AssetFile file) {
    const auto loader = library.loaders.find(file.extension);
    if (loader == library.loaders.end()) {
        throw std::runtime_error(fmt::format("nothing reads \"{}\" files", file.extension));
    }
    // A loader has to return an asset or throw, since the path is set on its result.
    Ref<Asset> asset = loader->second(path, std::move(file.bytes));
    asset->SetPath(std::string(path));
    return asset;
}

}  // namespace

FieldValue DataAsset::Root() const {
    return {*document_, Assets::Links()};
}

void Assets::RegisterLoader(std::string extension, Loader loader) {
    library.loaders[std::move(extension)] = std::move(loader);
}

Ref<DataAsset> Assets::ParseDocument(const std::string& bytes) {
    return MakeRef<DataAsset>(std::make_shared<const Json>(Json::from_msgpack(bytes)));
}

void Assets::SetSource(std::shared_ptr<AssetSource> source) {
    library.source = std::move(source);
}

Ref<Asset> Assets::LoadAny(std::string_view path) {
    if (const auto cached = library.cache.find(path); cached != library.cache.end()) {
        CacheEntry& entry = cached->second;
        if (entry.loading) {
            throw std::runtime_error(fmt::format("asset \"{}\" contains itself", path));
        }
        if (entry.asset) {
            entry.owner = entry.asset;
            return entry.owner;
        }
    }

    std::optional<AssetFile> file = library.source ? library.source->Read(path) : std::nullopt;
    // A miss leaves no entry behind, so the next call asks the source again.
    if (!file) {
        return nullptr;
    }
    // Nested loads may add entries while this one is decoded; a std::map keeps the reference valid
    // through that.
    CacheEntry& entry = library.cache[std::string(path)];
    entry.loading = true;
    try {
        const Ref<Asset> asset = Decode(path, std::move(*file));
        // This also puts `loading` back to its default, false.
        entry = {.asset = asset, .owner = asset};
        return asset;
    } catch (const std::exception&) {
        // The entry stays without an asset, so a later call tries the file again.
        entry.loading = false;
        std::throw_with_nested(std::runtime_error(fmt::format("cannot load asset \"{}\"", path)));
    }
}

void Assets::Add(std::string path, Ref<Asset> asset) {
    asset->SetPath(path);
    library.cache[std::move(path)] = {.asset = asset, .owner = asset, .permanent = true};
}

void Assets::Unload(std::string_view path) {
    const auto cached = library.cache.find(path);
    if (cached != library.cache.end() && !cached->second.permanent) {
        cached->second.owner = nullptr;
    }
}

const FieldLinks& Assets::Links() {
    static const AssetLinks links;
    return links;
}

void Assets::Reset() {
    library = {};
    RegisterLoader(".txt", LoadText);
    RegisterLoader(".json", LoadText);
    RegisterLoader(".data", LoadData);
}

}  // namespace Engine
