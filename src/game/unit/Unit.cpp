/*
 * Gives a new unit its type and idle state, and announces changes of position and rotation as
 * events. The value is stored before the event goes out, so a listener that reads the unit gets
 * the new one.
 */
#include "game/unit/Unit.h"

#include "game/unit/UnitEvents.h"

namespace Kivo {
namespace {

struct UnitAwakeSystem final : AwakeSystem<Unit, UnitType> {
    void Awake(Unit& self, UnitType type) override {
        self.type = type;
        self.state = UnitState::Idle;
    }
};

}  // namespace

void Unit::SetPosition(Vec3 position) {
    position_ = position;
    Game::EventSystem().Publish(Events::ChangePosition{this});
}

void Unit::SetRotation(Quat rotation) {
    rotation_ = rotation;
    Game::EventSystem().Publish(Events::ChangeRotation{this});
}

void RegisterUnit(TypeList& types) {
    types.Add<UnitAwakeSystem>();
}

}  // namespace Kivo
