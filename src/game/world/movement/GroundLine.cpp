/*
 * Draws a two-point line on the ground from a chicken to its target. A GroundLine object adds the
 * LineFlagComponent; its awake system fetches the renderer from the chicken's template, and the
 * update system sets both points anew, so the line follows either end. Destroying the component
 * empties and hides the renderer.
 */
#include "game/world/movement/GroundLine.h"

#include "engine/physics/Physics.h"
#include "game/world/Farm.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

constexpr float kLift = 0.1f;
constexpr float kProbeAboveChicken = 1;
constexpr float kProbeAboveTarget = 0.5f;
constexpr float kProbeLength = 10'000;

// Starts the ray above the point, so that a point slightly under the surface still finds the
// ground. Ground at height 0 gives 0.1; with no hit the point is used as it is.
Vec3 OnGround(Vec3 point, float probeAbove) {
    const Engine::Ray down{point + Engine::kUp * probeAbove, -Engine::kUp};
    const auto hit = Engine::Physics::Raycast(down, kProbeLength, Engine::Layer::Ground);
    return hit ? hit->point + Engine::kUp * kLift : point;
}

void Draw(LineFlagComponent& self) {
    self.line->points = {OnGround(Farm::UnitOf(self).Position(), kProbeAboveChicken),
                         OnGround(self.target->Position(), kProbeAboveTarget)};
}

struct LineFlagComponentAwakeSystem final : AwakeSystem<LineFlagComponent, Handle<GameObject>> {
    void Awake(LineFlagComponent& self, Handle<GameObject> target) override {
        self.target = target;
        self.line = Farm::TemplateOf(Farm::UnitOf(self)).Line->GetComponent<Engine::LineRenderer>();
        // Comes before the renderer is switched on, so that it does not appear without its points.
        Draw(self);
        self.line->Owner().SetActive(true);
    }
};

struct LineFlagComponentUpdateSystem final : UpdateSystem<LineFlagComponent> {
    void Update(LineFlagComponent& self) override { Draw(self); }
};

struct LineFlagComponentDestroySystem final : DestroySystem<LineFlagComponent> {
    void Destroy(LineFlagComponent& self) override {
        // The renderer may be gone already, together with the chicken's model.
        if (self.line) {
            self.line->points.clear();
            self.line->Owner().SetActive(false);
        }
    }
};

}  // namespace

GroundLine::GroundLine(Unit& chicken, const Unit& destination)
    : component_(chicken.AddComponent<LineFlagComponent>(ObjectOf(destination))) {}

GroundLine::~GroundLine() {
    component_->Dispose();
}

void RegisterGroundLine(TypeList& types) {
    types.Add<LineFlagComponentAwakeSystem, LineFlagComponentUpdateSystem, LineFlagComponentDestroySystem>();
}

}  // namespace Kivo
