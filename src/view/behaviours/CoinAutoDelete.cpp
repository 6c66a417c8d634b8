/*
 * Forwards the coin's trigger contacts to `onHold`, provided the coin is enabled and the object
 * touched is among `autoHolds`. The colliders are looked up once, on waking, so one added later is
 * not heard.
 */
#include "view/behaviours/CoinAutoDelete.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Kivo {

void CoinAutoDelete::Awake() {
    for (const Handle<Engine::Collider>& collider : Owner().GetComponentsInChildren<Engine::Collider>()) {
        // The handle is tested first because a collider may outlive this component.
        collider->triggerEntered.Add([coin = Handle(*this)](const Engine::Collider& other) {
            if (coin) {
                coin->OnTriggerEnter(other.Owner());
            }
        });
    }
}

void CoinAutoDelete::OnTriggerEnter(const GameObject& other) const {
    const auto isOther = [&](const Handle<GameObject>& catcher) { return catcher == &other; };
    if (enable && onHold && std::ranges::any_of(autoHolds, isOther)) {
        // On a copy, because it may clear itself.
        const std::function<void()> action = onHold;
        action();
    }
}

}  // namespace Kivo
