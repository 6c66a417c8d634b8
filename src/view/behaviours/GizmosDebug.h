#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "framework/Names.h"

namespace Kivo {

/// A developer's aid: shows `Path` with the `LineRenderer` beside it. No shipped scene has one.
struct GizmosDebug final : Engine::Behaviour {
    static inline Handle<GizmosDebug> Instance;  ///< The last one that woke.

    std::vector<Vec3> Path;

    void Describe(Engine::Fields& fields) override { fields("Path", Path); }

private:
    void Awake() override { Instance = *this; }
    void LateUpdate() override { Owner().GetOrAddComponent<Engine::LineRenderer>()->points = Path; }
};

}  // namespace Kivo
