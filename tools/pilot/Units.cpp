/*
 * Finds units in the running scene by kind and id, and taps or carries them as a finger would. A
 * name leads to a live object, and the object to a screen point where no other widget takes the
 * touch and a ray from the camera meets that object first. When there is no such point, the view
 * is dragged towards the unit and the search is repeated while the clock runs. Names are looked up
 * afresh after the view has moved, because screen points from before no longer hold.
 */
#include "pilot/Units.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/WidgetInput.h"
#include "game/unit/UnitComponent.h"
#include "pilot/Game.h"
#include "pilot/Screens.h"
#include "view/behaviours/CoinAutoDelete.h"
#include "view/unit/GameObjectComponent.h"
#include "view/unit/UnitBehaviour.h"

namespace Pilot::Units {

using namespace Engine;
using namespace Kivo;

namespace {

constexpr int kPatienceMs = 8000;
constexpr int kMostPans = 12;
constexpr int kSlideTicks = 20;
constexpr int kSettleMs = 150;
constexpr float kFarthestHit = 10'000;
constexpr float kCarryHeight = 0.4f;
/// A unit is in view when it is at least this share of the screen's width from both sides.
constexpr float kSideMargin = 0.15f;

// An id that is not in its map becomes 0 and goes through the same lookup. `at` throws for a kind
// outside the table, "coin" included, so coins must be dealt with before this call.
Ref<Unit> FindUnit(const UnitComponent& units, const Name& name) {
    const auto idIn = [&](const std::map<int, int64_t>& ids) { return ids.contains(name.id) ? ids.at(name.id) : 0; };
    const std::map<std::string, int64_t> unitIds{
        {"coop", idIn(units.CoopEntities)},
        {"hero", idIn(units.HeroEntities)},
        {"egg", idIn(units.EggEntities)},
        {"hole", units.Hole},
        {"house", units.House},
        {"incubator", units.Incubator},
    };
    return UnitComponentSystem::Get(units, unitIds.at(name.kind));
}

/// The shown objects that answer to the name: one, or any number of coins.
std::vector<Handle<GameObject>> Find(const Name& name) {
    std::vector<Handle<GameObject>> objects;
    if (name.kind == "coin") {
        for (const Handle<CoinAutoDelete>& coin : Scenes::FindAll<CoinAutoDelete>()) {
            objects.emplace_back(coin->Owner());
        }
        return objects;
    }
    const Ref<Scene> scene = Game::CurrentScene();
    const Ref<UnitComponent> units = scene ? scene->GetComponent<UnitComponent>() : nullptr;
    if (const Ref<Unit> unit = units ? FindUnit(*units, name) : nullptr;
        unit && ObjectOf(*unit)->IsActiveInHierarchy()) {
        objects.push_back(ObjectOf(*unit));
    }
    return objects;
}

// Shown means active, not in view of the camera. With several coins the first one found stands for
// them all.
Handle<GameObject> Require(const Name& name) {
    const std::vector<Handle<GameObject>> objects = Find(name);
    if (objects.empty()) {
        throw std::runtime_error(fmt::format("there is no such {} to be seen", name.kind));
    }
    return objects.front();
}

// The world gets a touch only where the widget hit is the one named "gesture". The camera is
// tested here too, so `ObjectAt` may follow without a test of its own.
bool ReachesWorld(Vec2 point) {
    const Screens::Widget hit = Rect{Vec2(0), Screen::Size()}.Contains(point) ? WidgetInput::HitTest(point) : nullptr;
    return hit && hit->name == "gesture" && Camera::Main();
}

// Needs a main camera. The mask leaves out the air walls, so they do not hide what is behind them.
Handle<GameObject> ObjectAt(Vec2 point) {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(point), kFarthestHit, ~LayerMask(Layer::AirWall));
    return hit ? Handle(hit->collider->Owner()) : nullptr;
}

/// Tries the middle of the object's collider first, and then places around it.
std::optional<Vec2> PointOn(const GameObject& object) {
    const Handle<Collider> collider = object.GetComponent<Collider>();
    if (!collider || !Camera::Main()) {
        return std::nullopt;
    }
    const Bounds bounds = collider->WorldBounds();
    // Shares of the bounds' extents, added to the center: with extents of 2 upwards, the second
    // place is 1.4 above the middle.
    constexpr Vec3 kPlaces[] = {{0, 0, 0},    {0, 0.7f, 0},    {0, 0, -0.7f},       {-0.6f, 0, 0},
                                {0.6f, 0, 0}, {0, 0.7f, 0.6f}, {-0.6f, 0.6f, 0.5f}, {0.6f, 0.6f, 0.5f}};
    for (const Vec3& place : kPlaces) {
        const Vec2 point = Camera::Main()->WorldToScreenPoint(bounds.Center() + place * bounds.Extents());
        // Anything that stands in front of this place rules it out, and the next place may still
        // be free.
        if (ReachesWorld(point) && ObjectAt(point) == &object) {
            return point;
        }
    }
    return std::nullopt;
}

// The point lies `kCarryHeight` above the object's position in the world. It can be off the
// screen, which `IsInView` and `PanTo` rely on to tell how far away the object is.
Vec2 DropPoint(const GameObject& object) {
    return Camera::Main()->WorldToScreenPoint(object.Position() + kUp * kCarryHeight);
}

// Looks at the width only: on a screen 540 wide, x from about 81 to 459 is in view.
bool IsInView(const GameObject& object) {
    return std::abs(DropPoint(object).x / Screen::Size().x - 0.5f) <= 0.5f - kSideMargin;
}

/// A point in the middle column where a drag pans, because nothing there can be carried.
Vec2 FreeGround() {
    constexpr int kSteps = 20;
    // Leaves out both ends of the column: steps 1 to 19 try 5% to 95% of the height.
    for (int step = 1; step < kSteps; ++step) {
        const Vec2 point = Screen::Size() * Vec2(0.5f, static_cast<float>(step) / kSteps);
        if (!ReachesWorld(point)) {
            continue;
        }
        const Handle<GameObject> object = ObjectAt(point);
        const Handle<UnitBehaviour> hooks = object ? object->GetComponent<UnitBehaviour>() : nullptr;
        if (!hooks || !hooks->OnDrag) {
            return point;
        }
    }
    throw std::runtime_error("the farm is covered");
}

/// Gives up quietly where the camera can go no further.
void PanTo(Flight& flight, const Name& name) {
    // `Require` runs again on each round, so a unit that vanishes during the pans throws.
    for (int pan = 0; pan < kMostPans && !IsInView(*Require(name)); ++pan) {
        const Vec3 cameraBefore = Camera::Main()->Owner().Position();
        const Vec2 from = FreeGround();
        // The finger starts in the middle and moves as far as the unit is off it, the other way.
        // At a width of 540, a unit at 500 gives 2 * 270 - 500 = 40, a drag of 230 to the left. A
        // unit at 700 gives -160, which is cut to 0, and later pans cover the rest.
        const Vec2 to(std::clamp(2 * from.x - DropPoint(*Require(name)).x, 0.0f, Screen::Size().x), from.y);
        flight.Touch(TouchPhase::Began, from);
        flight.Slide(from, to, kSlideTicks);
        flight.Wait(kSettleMs);
        flight.Touch(TouchPhase::Ended, to);
        // A camera that has not moved would not move for the next drag either, so the remaining
        // pans are skipped.
        if (Camera::Main()->Owner().Position() == cameraBefore) {
            return;
        }
    }
}

std::optional<Vec2> PointOnAny(const Name& name) {
    for (const Handle<GameObject>& object : Find(name)) {
        if (const std::optional<Vec2> point = PointOn(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

// A unit that is not shown throws from `PanTo` at once, without the wait. Each test in the wait
// overwrites `point`, so the point returned is the one that ended the wait, not one from before
// the view moved.
Vec2 Reach(Flight& flight, const Name& name) {
    std::optional<Vec2> point = PointOnAny(name);
    if (!point) {
        PanTo(flight, name);
    }
    if (!flight.WaitUntil([&] { return (point = PointOnAny(name)).has_value(); }, kPatienceMs)) {
        throw std::runtime_error(fmt::format("the {} is covered or out of reach", name.kind));
    }
    return *point;
}

}  // namespace

// The kinds accepted here must be those that `FindUnit` has in its table, and coins; a new kind
// has to be added in both places.
Name TakeName(Arguments& arguments) {
    Name name{arguments.Word("UNIT")};
    if (name.kind == "coop" || name.kind == "hero" || name.kind == "egg") {
        name.id = arguments.Number("its id");
    } else if (name.kind != "hole" && name.kind != "house" && name.kind != "incubator" && name.kind != "coin") {
        throw std::runtime_error(fmt::format("unknown kind of unit \"{}\"", name.kind));
    }
    return name;
}

bool IsShown(const Name& unit) {
    return !Find(unit).empty();
}

void Tap(Flight& flight, const Name& unit) {
    flight.Press(Reach(flight, unit));
}

void Carry(Flight& flight, const Name& unit, const Name& onto) {
    // Throws for a missing target before the finger goes down, so no unit is left half carried.
    Require(onto);
    const Vec2 start = Reach(flight, unit);
    // The middle column keeps the finger away from the edges, where the view would scroll.
    Vec2 finger(Screen::Size().x / 2, start.y + Screen::Size().x * kSideMargin);
    flight.Touch(TouchPhase::Began, start);
    flight.Slide(start, finger, kSlideTicks);

    // Against the edge of the screen the view scrolls.
    if (!IsInView(*Require(onto))) {
        const Vec2 edge(DropPoint(*Require(onto)).x < finger.x ? 0 : Screen::Size().x, finger.y);
        // `exchange` gives the old position as the start of the slide and leaves `finger` at its
        // end, so the next slide begins where this one stopped.
        flight.Slide(std::exchange(finger, edge), edge, kSlideTicks);
        flight.WaitUntil([&] { return IsInView(*Require(onto)); }, kPatienceMs);
        const Vec2 middle(Screen::Size().x / 2, finger.y);
        // A single tick takes the finger off the edge quickly, so that the view scrolls little
        // past the target.
        flight.Slide(std::exchange(finger, middle), middle, 1);
    }

    // Worked out only now, because scrolling has changed where the target is on the screen.
    const Vec2 target = DropPoint(*Require(onto));
    flight.Slide(finger, target, kSlideTicks);
    flight.Wait(kSettleMs);
    flight.Touch(TouchPhase::Ended, target);
}

// Draws without putting back: the drawn unit is swapped to the end and dropped if no point on it
// can be touched. None is tried twice, and the loop ends once all have failed.
std::optional<Vec2> AnyInReach(Flight& flight) {
    for (auto units = Scenes::FindAll<UnitBehaviour>(); !units.empty(); units.pop_back()) {
        std::swap(units[flight.Draw(static_cast<int>(units.size()))], units.back());
        if (const std::optional<Vec2> point = PointOn(units.back()->Owner())) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace Pilot::Units
