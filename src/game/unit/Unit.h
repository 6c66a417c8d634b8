#pragma once

#include "framework/Game.h"

namespace Kivo {

enum class UnitType {
    Player = 1,
    Hole = 2,
    Coop = 3,
    Egg = 4,
    Hero = 5,
    CurseCoop = 6,
    Cloner = 7,
    Incubator = 8,
    House = 9,
    ResearchCenter = 10,
};

/// The lock between the activities of the farm: whoever starts something with a unit first checks that it is idle.
enum class UnitState {
    Idle = 0,
    Drag = 1,   ///< Carried by the player, or on its way into the curse hole.
    Match = 2,  ///< A chicken that is breeding, or a coop that holds a chicken or an egg.
};

enum class Faction { None = 0, Player = 1, Opponent = 2 };

/// A chicken, egg or building of the farm, or a fighter in a battle. It is a child of its scene's unit registry.
struct Unit final : Entity, IAwake<UnitType> {
    UnitType type = UnitType::Player;
    UnitState state = UnitState::Idle;
    int listIndex = 0;  ///< Its place in the registry's `Heros` or `Eggs`.

    Vec2 gridPos{0};  ///< In a battle: the lowest cell of its block,
    int side = 1;     ///< and the cells along each edge of that block.
    Faction faction = Faction::None;

    bool aiState = false;  ///< A path agent is moving its scene object, so the view leaves that alone.
    bool mapFlag = false;  ///< It has a footprint on the occupancy grid.

    Vec3 Position() const { return position_; }
    Quat Rotation() const { return rotation_; }

    /// The scene object and the footprint have followed by the time these return.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

private:
    Vec3 position_{0};
    Quat rotation_ = Engine::kNoRotation;
};

void RegisterUnit(TypeList& types);

}  // namespace Kivo
