#pragma once

#include <string>

#include "engine/asset/Assets.h"

namespace Engine {

/// Parses a baked document.
DataAsset ParseDocument(const std::string& bytes);

/// Makes files with this extension load as a `T`, an asset that lists its fields in `Describe`.
template <std::derived_from<Asset> T>
void RegisterDocumentLoader(std::string extension) {
    Assets::RegisterLoader(std::move(extension), [](std::string_view /*path*/, const std::string& bytes) {
        const Ref<T> asset = MakeRef<T>();
        ParseDocument(bytes).Root().Read(*asset);
        return asset;
    });
}

}  // namespace Engine
