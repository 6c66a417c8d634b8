#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Content that is loaded once and shared: a mesh, a sprite, a template, a tune.
class Asset : public RefCounted {
public:
    /// "Sprites/icon-gold"; empty for an asset made in code.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    /// The last step of the path.
    std::string_view Name() const { return std::string_view(path_).substr(path_.rfind('/') + 1); }

private:
    std::string path_;
};

/// A ".txt" or ".json" file, as it is.
struct TextAsset final : Asset {
    std::string text;
};

/// A ".data" file: a document that a class with `Describe` can read.
class DataAsset final : public Asset {
public:
    explicit DataAsset(std::shared_ptr<const Json> document) : document_(std::move(document)) {}

    FieldValue Root() const;

private:
    std::shared_ptr<const Json> document_;
};

struct AssetFile {
    std::string extension;  ///< With its dot; chooses the loader.
    std::string bytes;
};

/// Where the files of assets come from: the bundles in the game, memory in a test or while baking.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Nothing when there is no such asset; throws when there is one and it cannot be read.
    virtual std::optional<AssetFile> Read(std::string_view path) = 0;
};

/// Every asset has one path, in UTF-8 and without extension. A loaded asset stays cached until it is unloaded, and
/// lives on after that for as long as anything uses it.
namespace Assets {

using Loader = std::function<Ref<Asset>(std::string_view path, std::string bytes)>;

void RegisterLoader(std::string extension, Loader loader);

/// The contents of a file that was baked from YAML.
Ref<DataAsset> ParseDocument(const std::string& bytes);

/// Has the files that end in `T::kExtension` read by `T::Describe`.
template <std::derived_from<Asset> T>
void RegisterDocument() {
    RegisterLoader(std::string(T::kExtension), [](std::string_view /*path*/, const std::string& bytes) {
        const Ref<T> asset = MakeRef<T>();
        ParseDocument(bytes)->Root().Read(*asset);
        return asset;
    });
}

void SetSource(std::shared_ptr<AssetSource> source);

/// Empty when there is no such asset. Throws, naming the path, when its file is damaged.
Ref<Asset> LoadAny(std::string_view path);

/// Empty when there is no such asset or it is not a `T`.
template <class T>
Ref<T> Load(std::string_view path) {
    return LoadAny(path).As<T>();
}

/// Like `Load`, but a miss throws and names the path.
template <class T>
Ref<T> Require(std::string_view path) {
    Ref<T> asset = Load<T>(path);
    if (!asset) {
        throw std::runtime_error("no " + std::string(TypeName<T>()) + " named \"" + std::string(path) + '"');
    }
    return asset;
}

/// Files an asset made in code under `path`, in front of the source and safe from `Unload`.
void Add(std::string path, Ref<Asset> asset);

void Unload(std::string_view path);

/// Resolves asset paths in a document that holds no scene objects.
const FieldLinks& Links();

/// Forgets every asset, every loader but those of this header, and the source.
void Reset();

}  // namespace Assets
}  // namespace Engine
