/*
 * Adds a curse egg to the player's record and to the farm, and can show it being thrown from the
 * hole to its place. `AddCurseEgg` settles the landing spot at once and, with `effect`, leaves the
 * egg hidden until `PlayCurseEggEffct` starts the flight. The flight moves only the scene object,
 * while the unit and the record stay at the landing spot.
 */
#include "game/world/hole/CurseEgg.h"

#include "engine/physics/Physics.h"
#include "game/player/Eggs.h"
#include "game/unit/FreeSpace.h"
#include "game/world/Farm.h"
#include "game/world/UnitBuilders.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

using Engine::Physics::kGravity;

constexpr float kProbeHeight = 10;

std::string ToString(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

Vec3 LandingSpot(const Unit& hole, const Unit& egg) {
    const Vec3 size = Farm::BoundsOf(egg).Size();
    // Without free ground the origin is used. The probe then looks for the surface from above, and
    // the spot keeps its own height when there is none.
    const Vec3 spot =
        MapComponentSystem::RandFreeSpace(Farm::Map(hole), hole.Id, hole.Position(), size).value_or(Vec3(0));
    return Farm::SurfaceBelow(spot + Engine::kUp * kProbeHeight).value_or(spot);
}

struct CurseEggEffectComponentAwakeSystem final : AwakeSystem<CurseEggEffectComponent, float> {
    void Awake(CurseEggEffectComponent& self, float seconds) override {
        const Unit& egg = Farm::UnitOf(self);
        self.startPos = UnitComponentSystem::GetHole(Farm::Units(self))->Position();
        // The unit must already stand at its landing spot, since the target is read from it.
        self.targetPos = egg.Position();
        // Solves the throw for its start velocity, so `seconds` must be above zero. With gravity
        // -10, 2 seconds and a target 4 to the side at equal height, it gives 2 sideways and 10
        // up.
        self.velocity = (self.targetPos - self.startPos) / seconds - kGravity * (0.5f * seconds);
        self.startTime = Engine::Time::GameTime();
        ObjectOf(egg)->SetPosition(self.startPos);
    }
};

struct CurseEggEffectComponentUpdateSystem final : UpdateSystem<CurseEggEffectComponent> {
    void Update(CurseEggEffectComponent& self) override {
        const auto seconds = static_cast<float>(Engine::Time::GameTime() - self.startTime);
        const Vec3 position = self.startPos + Farm::Thrown(self.velocity, seconds);
        const bool rising = self.velocity.y + kGravity.y * seconds > 0;
        // A coinciding or higher target would count as reached at the very start, so landing is
        // tested only once the egg stops rising.
        const bool landed = !rising && position.y <= self.targetPos.y;

        // The last frame usually falls a little past the end, so the egg is set on the exact
        // target.
        ObjectOf(Farm::UnitOf(self))->SetPosition(landed ? self.targetPos : position);
        if (landed) {
            Log::Debug("{}, {}", ToString(position), ToString(self.targetPos));
            self.Dispose();
        }
    }
};

}  // namespace

Ref<Unit> MatchHelper::AddCurseEgg(PlayerComponent& player, UnitComponent& units, bool effect) {
    const Ref<Infos::Egg> egg = PlayerComponentSystem::AddCurseEgg(player);
    if (!egg) {
        return nullptr;
    }
    const Ref<Unit> hole = UnitComponentSystem::GetHole(units);
    const Ref<Unit> unit = UnitComponentSystem::AddEgg(units, *egg);

    // Over the hole its footprint keeps no ground from the search.
    unit->SetPosition(hole->Position());
    const Vec3 spot = LandingSpot(*hole, *unit);
    Log::Debug("pos1 : {}", ToString(spot));
    // The record gets the final spot even when the throw has yet to be shown.
    egg->position = {spot.x, spot.y, spot.z};
    GameObjectComponentSystem::SetVisible(*unit->GetComponent<GameObjectComponent>(), !effect);
    unit->SetPosition(spot);
    return unit;
}

void MatchHelper::PlayCurseEggEffct(Unit& eggUnit, float seconds) {
    // Adding the component moves the scene object to the hole. Showing the egg first would let it
    // appear at its landing spot.
    eggUnit.AddComponent<CurseEggEffectComponent>(seconds);
    GameObjectComponentSystem::SetVisible(*eggUnit.GetComponent<GameObjectComponent>(), true);
}

void RegisterCurseEgg(TypeList& types) {
    types.Add<CurseEggEffectComponentAwakeSystem, CurseEggEffectComponentUpdateSystem>();
}

}  // namespace Kivo
