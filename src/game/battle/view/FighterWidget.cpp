/*
 * Places a widget at a point of a combatant and holds it there. `AttachTo` stores the model and an
 * offset from it, `StepClear` changes that offset to avoid sibling widgets, and `Follow` applies
 * it again after the model has moved. `AttachTo` has to run first, since the other two build on
 * `target` and `localPosition`.
 */
#include "game/battle/view/FighterWidget.h"

#include <limits>

#include "combat/combatant/CombatEntityUtility.h"
#include "engine/render/Camera.h"

namespace Kivo {
namespace {

// Overlaps are summed one by one, so a spot under two other widgets counts twice.
float CoveredArea(const Engine::Rect& rect, const std::vector<Engine::Rect>& others) {
    float area = 0;
    for (const Engine::Rect& other : others) {
        if (const Engine::Rect shared = rect.Intersection(other); !shared.IsEmpty()) {
            area += shared.Size().x * shared.Size().y;
        }
    }
    return area;
}

}  // namespace

void FighterWidget::AttachTo(Combat::CombatEntity& combatant, UnitAttachType point, std::string_view warning) {
    entity = combatant;
    target = combatant.ModelObject;
    if (const auto attach = combatant.AttachTypeData(point)) {
        localPosition = attach->localPosition * Combat::CombatEntityUtility::BodyScale(combatant);
    } else {
        Log::Warning(warning);
    }
    Owner().SetPosition(target->Position() + localPosition);
    Owner().SetRotation(Engine::Camera::Main()->Owner().Rotation());
}

void FighterWidget::StepClear() {
    std::vector<Engine::Rect> others;
    for (const Ref<GameObject>& sibling : Owner().Parent()->ChildList()) {
        if (const auto widget = sibling->GetComponent<FighterWidget>(); widget && widget.Get() != this) {
            others.push_back(widget->Footprint());
        }
    }

    const Engine::Rect own = Footprint();
    Vec2 best{0};
    float leastCovered = std::numeric_limits<float>::max();
    for (const Vec2& place : places_) {
        // Only a strictly smaller overlap wins, so among equal places the earlier one stays.
        // Without any places `best` remains zero and the widget does not move.
        if (const float covered = CoveredArea({own.min + place, own.max + place}, others); covered < leastCovered) {
            best = place;
            leastCovered = covered;
        }
    }
    // The place is given in the widget's own right and up axes, so it is rotated into the world.
    // Adding it to `localPosition` makes `Follow` keep the shift.
    localPosition += Owner().Rotation() * Vec3(best, 0);
    Owner().SetPosition(target->Position() + localPosition);
}

Engine::Rect FighterWidget::Footprint() const {
    // Undoing the rotation expresses the position in the widget's own axes; dropping z then leaves
    // a flat rectangle.
    const Vec2 center(glm::inverse(Owner().Rotation()) * Owner().Position());
    const Vec2 half = footprintSize_ * Vec2(Owner().LocalScale()) / 2.0f;
    return {center - half, center + half};
}

bool FighterWidget::Follow() {
    if (!Combat::IsAlive(entity) || !target) {
        Owner().Destroy();
        return false;
    }
    Owner().SetPosition(target->Position() + localPosition);
    return true;
}

void FighterWidget::Describe(Engine::Fields& fields) {
    fields("footprint", footprintSize_);
    fields("places", places_);
}

}  // namespace Kivo
