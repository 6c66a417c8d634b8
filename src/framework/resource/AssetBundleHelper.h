#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/asset/Bundles.h"
#include "framework/task/DromTask.h"

namespace Drom {

/// A bundle's assets by their names.
using AssetMap = std::map<std::string, Ref<Engine::Asset>, std::less<>>;

/// Build switches. This game always reads its content from bundle files; there is no editor to ask instead.
namespace Define {
inline constexpr bool IsAsync = true;
inline constexpr bool IsEditor = false;
}  // namespace Define

namespace PathHelper {

/// Where a bundle is looked for first. Only a phone has a folder for updates; elsewhere this is `AppResPath`.
std::filesystem::path AppHotfixResPath();
/// The bundles that came with the game.
std::filesystem::path AppResPath();
std::filesystem::path AppResPath4Web();

}  // namespace PathHelper

namespace AssetBundleHelper {

/// The name with the bundle extension.
std::string StringToAB(std::string_view name);
std::string IntToString(int value);
std::string IntToAB(int value);

/// Bundle files are named in lower case, all but the manifest's.
std::string BundleNameToLower(std::string_view name);

std::filesystem::path Locate(std::string_view bundleName);

/// Empty when the file cannot be loaded.
DromTask<Ref<Engine::AssetBundle>> EngineLoadBundleAsync(std::filesystem::path path);
DromTask<std::vector<Ref<Engine::Asset>>> EngineLoadAssetAsync(Ref<Engine::AssetBundle> bundle);

}  // namespace AssetBundleHelper

namespace AssetsBundleHelper {

/// Reads a bundle past the cache and its counts. Empty, with a warning, when there is no such bundle.
AssetMap LoadBundle(std::string_view bundleName);

}  // namespace AssetsBundleHelper
}  // namespace Drom
