#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

/// On a fighter's model: a short flash when it is hit. From the first one on, its meshes carry one more material.
class HitBlinkEffect final : public Engine::Behaviour {
public:
    /// Starts a blink, or the running one over.
    void Active();

    void SetColor(Engine::Color color);
    void SetLifeTime(float seconds) { lifeTime_ = seconds; }

private:
    void Update() override;

    /// Added on first use.
    Engine::Material& BlinkMaterial();

    Ref<Engine::Material> material_;
    float lifeTime_ = 0;  ///< Seconds left of the blink.
};

}  // namespace Kivo
