#pragma once

#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

/// On the battle scene's map object: where the grid lies and how it is divided.
struct MapOptions final : Engine::Component {
    Handle<GameObject> MinPos;  ///< The grid's corner with the smallest x and z.
    Vec3 UnitSize{1};           ///< Of one cell, in the world.
    int GridXSize = 0;          ///< Columns.
    int GridZSize = 0;          ///< Rows, the neutral ones included.
    int GridZFreeSize = 0;      ///< Neutral rows between the two halves.

    void Describe(Engine::Fields& fields) override {
        fields.Required("MinPos", MinPos);
        fields.Required("UnitSize", UnitSize);
        fields.Required("GridXSize", GridXSize);
        fields.Required("GridZSize", GridZSize);
        fields("GridZFreeSize", GridZFreeSize);
    }
};

}  // namespace Kivo
