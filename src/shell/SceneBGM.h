#pragma once

#include <string>
#include <vector>

#include "framework/Game.h"

namespace Kivo {

/// On a current scene: loops one of that scene's tunes, picked at random, until the scene goes.
struct SceneBGMComponent final : Entity, IAwake<>, IDestroy {
    std::vector<std::string> Sounds;
    std::string PlayingSound;
};

void RegisterSceneBGM(TypeList& types);

}  // namespace Kivo
