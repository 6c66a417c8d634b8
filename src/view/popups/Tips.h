#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/screen/UIHelper.h"

namespace Kivo {

namespace EventType {

/// A tip's time is up.
struct TipsFinish {
    Ref<Scene> ZoneScene;  ///< The scene that shows it: the zone scene or a current one.
};

}  // namespace EventType

/// The screen "UITips", created with its text.
struct UITipsComponent final : Entity, IAwake<std::string> {
    Handle<Engine::Text> tip;
};

/// Hints to choose from, as text ids.
struct UILoopTipsComponent final : Entity, IAwake<> {
    std::vector<int> tipsIDs;
};

/// Shows a short text over everything, and completes when it has gone again after a second and a half. It never blocks
/// a touch. A scene shows one tip at a time: a second request keeps the first one's text.
namespace TipsHelper {

/// An id without a text is a warning and shows nothing.
DromTask<> CreateTips(Ref<Scene> scene, int languageID);
DromTask<> CreateTips(Ref<Scene> scene, std::string tips);

}  // namespace TipsHelper

void RegisterTips(TypeList& types);

}  // namespace Kivo
