/*
 * Loads the config bundle and hands out the text of its assets, either all of them by category
 * name or one by asset name.
 */
#include "config/legacy/ConfigLoader.h"

#include <cctype>

#include "framework/resource/ResourcesComponent.h"

namespace Drom::Legacy {
namespace {

const std::string kBundle = "config.bundle";

}  // namespace

void ConfigLoader::GetAllConfigBytes(CategoryTexts& output) {
    ResourcesComponent::Instance->LoadBundle(kBundle);
    for (const auto& [name, asset] : ResourcesComponent::Instance->GetBundleAll(kBundle)) {
        // Both `battle` and `Battle` end up under "BattleCategory". Assets that are not text are
        // skipped.
        std::string category = name + "Category";
        category[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(category[0])));
        if (const auto file = asset.As<Engine::TextAsset>()) {
            output[category] = file->text;
        }
    }
}

std::string ConfigLoader::GetOneConfigBytes(const std::string& assetName) {
    return ResourcesComponent::Instance->GetAsset(kBundle, assetName).As<Engine::TextAsset>()->text;
}

}  // namespace Drom::Legacy
