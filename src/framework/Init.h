#pragma once

#include "engine/scene/Component.h"
#include "framework/event/TypeList.h"

namespace Kivo {

namespace EventType {

/// Published once, before the first update. Its handler builds everything else.
struct AppStart {};

}  // namespace EventType

/// The one behaviour through which the engine starts, ticks and closes the game.
class Init final : public Engine::Behaviour {
public:
    /// Registers `types` and puts the behaviour into the scene; `AppStart` follows in the next tick.
    static void Launch(const TypeList& types);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnQuit() override;

    Engine::ListenerId errorLogger_{};
};

}  // namespace Kivo
