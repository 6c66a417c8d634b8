#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

/// On every gold coin: notices when the coin touches one of the catchers.
struct CoinAutoDelete final : Engine::Component {
    std::vector<Handle<GameObject>> autoHolds;
    std::function<void()> onHold;
    bool enable = false;  ///< Set once the coin has left the fountain.

    void Describe(Engine::Fields& fields) override { fields("autoHolds", autoHolds); }

private:
    void Awake() override;
    void OnTriggerEnter(const GameObject& other) const;
};

}  // namespace Kivo
