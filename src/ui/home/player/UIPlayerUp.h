#pragma once

#include <map>

#include "framework/Game.h"

namespace Kivo {

/// Every player level, the highest first, each with a reward to claim once. No button leads here.
struct UIPlayerUpComponent final : Entity, IAwake<> {
    std::map<int, Handle<GameObject>> rows;  ///< By level.
};

namespace UIPlayerHelper {

DromTask<> CreateUpUI(Ref<Scene> domainScene);

}  // namespace UIPlayerHelper

void RegisterUIPlayerUp(TypeList& types);

}  // namespace Kivo
