/*
 * Builds bundle names and paths, and wraps the engine's bundle loading. The two asynchronous
 * functions turn a callback into a task that can be awaited, while AssetsBundleHelper::LoadBundle
 * does the whole job in one blocking call and returns the assets by name.
 */
#include "framework/resource/AssetBundleHelper.h"

#include "engine/platform/Application.h"
#include "framework/util/StringHelper.h"

namespace Drom {

std::filesystem::path PathHelper::AppHotfixResPath() {
    return AppResPath();
}

std::filesystem::path PathHelper::AppResPath() {
    return Engine::Application::AssetsPath();
}

std::filesystem::path PathHelper::AppResPath4Web() {
    return AppResPath();
}

std::string AssetBundleHelper::StringToAB(std::string_view name) {
    return fmt::format("{}{}", name, Engine::kBundleExtension);
}

std::string AssetBundleHelper::IntToString(int value) {
    return std::to_string(value);
}

std::string AssetBundleHelper::IntToAB(int value) {
    return StringToAB(IntToString(value));
}

std::string AssetBundleHelper::BundleNameToLower(std::string_view name) {
    // The manifest's name has to match exactly to keep its case; any other spelling is lowered
    // like the rest.
    return name == Engine::BundleManifest::kBundleName ? std::string(name) : StringHelper::ToLower(name);
}

std::filesystem::path AssetBundleHelper::Locate(std::string_view bundleName) {
    const std::filesystem::path update = PathHelper::AppHotfixResPath() / bundleName;
    // Existence is checked for the first folder only. A bundle that is in neither still yields a
    // path, and the failure shows when it is loaded.
    return std::filesystem::exists(update) ? update : PathHelper::AppResPath() / bundleName;
}

DromTask<Ref<Engine::AssetBundle>> AssetBundleHelper::EngineLoadBundleAsync(std::filesystem::path path) {
    const auto source = DromTask<Ref<Engine::AssetBundle>>::Create();
    // The callback holds its own copy of source, because this function has returned by the time a
    // later result arrives.
    Engine::Bundles::LoadAsync(std::move(path), [source](auto bundle) { source.SetResult(std::move(bundle)); });
    return source.Task();
}

DromTask<std::vector<Ref<Engine::Asset>>> AssetBundleHelper::EngineLoadAssetAsync(Ref<Engine::AssetBundle> bundle) {
    const auto source = DromTask<std::vector<Ref<Engine::Asset>>>::Create();
    Engine::Bundles::LoadAllAssetsAsync(std::move(bundle),
                                        [source](auto assets) { source.SetResult(std::move(assets)); });
    return source.Task();
}

AssetMap AssetsBundleHelper::LoadBundle(std::string_view bundleName) {
    const std::string name = StringHelper::ToLower(bundleName);
    const Ref<Engine::AssetBundle> bundle = Engine::Bundles::Load(AssetBundleHelper::Locate(name));
    if (!bundle) {
        Log::Warning("assets bundle not found: {}", name);
        return {};
    }
    AssetMap assets;
    for (const Ref<Engine::Asset>& asset : bundle->LoadAllAssets()) {
        // emplace refuses a name that is already there, so a duplicate throws instead of hiding
        // one of the two assets.
        if (!assets.emplace(asset->Name(), asset).second) {
            throw std::runtime_error(fmt::format("{} has two assets named {}", name, asset->Name()));
        }
    }
    return assets;
}

}  // namespace Drom
