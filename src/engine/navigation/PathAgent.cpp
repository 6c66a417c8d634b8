/*
 * Walks an object along a list of corners to its destination, and past other bodies where it has
 * an avoidance component. Each Step renews the corners, checks for the end, watches for a jam,
 * picks a velocity and then moves the object, so the order of these stages matters. What lasts
 * between ticks is in walk_, whose tick number also tells MakeRoom whether the agent has stepped
 * already. Corners are stored in reverse: back() is the next one, front() the end of the way.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

constexpr float kCornerReach = 0.1f;
constexpr float kMovedByHandDistance = 0.25f;
constexpr float kNewDestinationDistance = 0.5f;  // A smaller change is the old destination on the move.
constexpr float kLookAroundSeconds = 0.1f;
constexpr float kGroundProbeHeight = 1;
constexpr float kRoundingSlack = 1e-5f;  // Metres that rounding adds for one who goes round its destination.

// A walker that is hemmed in for this long pushes through the others, or goes round them.
constexpr float kPatienceSeconds = 1;
constexpr float kSqueezeSeconds = 1;
constexpr float kHeadwaySeconds = 0.25f;  // Getting this much walking nearer is headway.

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

Vec3 Raised(Vec2 flat) {
    return {flat.x, 0, flat.y};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::distance(Flat(a), Flat(b));
}

Vec2 Limited(Vec2 vector, float length) {
    return Flat(MoveTowards(Vec3(0), Raised(vector), length));
}

/// `from` moved by `shift`, sliding along whatever is not walkable.
Vec3 Slide(const GridGraph* grid, Vec3 from, Vec2 shift) {
    if (grid == nullptr || !grid->IsWalkable(grid->CellAt(from))) {
        return from + Raised(shift);
    }
    // Tries the whole shift, then its x part, then its z part. Walking (0.1, 0.05) into a wall
    // that blocks z still gives (0.1, 0).
    for (const Vec2& attempt : {shift, Vec2(shift.x, 0), Vec2(0, shift.y)}) {
        if (grid->HasLineOfSight(from, from + Raised(attempt))) {
            return from + Raised(attempt);
        }
    }
    return from;
}

}  // namespace

void PathAgent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("maxSpeed", maxSpeed);
    fields("maxAcceleration", maxAcceleration);
    fields("endReachedDistance", endReachedDistance);
    fields("repathInterval", repathInterval);
    fields("elbowRoom", elbowRoom);
    fields("enableRotation", enableRotation);
    fields("rotationSpeed", rotationSpeed);
    fields("groundMask", groundMask);
}

void PathAgent::Awake() {
    avoidance_ = Owner().GetComponent<AvoidanceAgent>();
}

void PathAgent::SetDestination(Vec3 destination) {
    Walk& walk = *walk_;
    // Clearing the corners makes the next step search at once. After a smaller change they stay,
    // and FollowDestination catches up: directly if the last corner is next and the destination in
    // sight, otherwise by a search once repathInterval is over.
    if (!walk.destination || FlatDistance(*walk.destination, destination) > kNewDestinationDistance) {
        walk.corners.clear();
    }
    walk.destination = destination;
    walk.atEnd = false;
}

bool PathAgent::ReachedDestination() const {
    return walk_->destination && FlatDistance(Owner().Position(), *walk_->destination) <= endReachedDistance;
}

void PathAgent::Step(float seconds) {
    Walk& walk = *walk_;
    if (!walk.destination || seconds <= 0) {
        return;
    }

    // After a rest, or put down somewhere else, it starts afresh.
    const Vec3 position = Owner().Position();
    // A walk last stepped in tick 10 goes on in tick 11, but in tick 12 it counts as rested, since
    // 10 < 11. A new walk has the lowest frame there is, so it starts here too. Velocity, corners
    // and patience begin anew.
    if (walk.frame < Time::FrameCount() - 1 || FlatDistance(position, walk.position) > kMovedByHandDistance) {
        walk = {.destination = walk.destination};
    }
    walk.frame = Time::FrameCount();
    walk.position = position;
    walk.sinceSearch += seconds;

    const Handle<NavigationGrid> scene = NavigationGrid::Active();
    const GridGraph* grid = scene ? &scene->Graph() : nullptr;
    FollowDestination(position, grid);

    const Vec3 end = walk.corners.front();
    walk.atEnd = walk.corners.size() == 1 && (FlatDistance(position, end) <= endReachedDistance ||
                                              (avoidance_ && avoidance_->IsGoalTaken(Flat(end))));
    if (walk.atEnd) {
        walk.velocity = Vec2(0);
        return;
    }

    const float distance = FlatDistance(position, walk.corners.back());
    WatchHeadway(distance, seconds);
    // Limits the change of velocity: with a maxAcceleration of 30 and a step of 0.02 s it is at
    // most 0.6, so getting from rest to speed 1 takes two steps.
    walk.velocity += Limited(ChooseVelocity(position, seconds) - walk.velocity, maxAcceleration * seconds);

    // With 0.03 m left to the corner, a shift of 0.05 m becomes 0.03 m, so walking does not
    // overshoot it.
    Vec2 shift = Limited(walk.velocity * seconds, distance);
    if (Avoids()) {
        avoidance_->Report(Flat(position) + shift, walk.velocity);
        // The push is limited alone first, then together with the walk, so a crowd can cancel or
        // turn a step but not make it faster than maxSpeed.
        shift = Limited(shift + Limited(avoidance_->PushApart(), maxSpeed * seconds), maxSpeed * seconds);
    }
    MoveTo(Slide(grid, position, shift), grid, seconds);
}

void PathAgent::MakeRoom(float seconds) {
    Walk& walk = *walk_;
    // Step sets the frame even when it finds the walk at its end, so one that has stepped this
    // tick is not moved again.
    if (!avoidance_ || seconds <= 0 || walk.frame == Time::FrameCount()) {
        return;
    }
    const Vec2 shift = Limited(avoidance_->PushApart(elbowRoom), maxSpeed * seconds);
    if (shift == Vec2(0)) {
        return;
    }

    // Round the destination rather than away from it; but one that stands deep inside the one on its destination backs
    // off until no more than their models' elbow room overlaps, so that two who fight each other part too, in reach.
    const Vec3 position = Owner().Position();
    Vec2 next = Flat(position) + shift;
    float farthest = 0;
    if (walk.destination) {
        const Vec2 goal = Flat(*walk.destination);
        const float backedOff = avoidance_->TouchingDistance(goal) - 2 * elbowRoom * Owner().LocalScale().x;
        farthest = std::max(FlatDistance(position, *walk.destination), backedOff);
        const float after = glm::distance(next, goal);
        if (after > farthest) {
            // Pulls the point back onto the circle round the goal: at 1.25 m with 1 m allowed, the
            // offset is scaled by 0.8. `after` cannot be 0 here, as it is greater than a distance.
            next = goal + (next - goal) * (farthest / after);
        }
    }

    const Handle<NavigationGrid> scene = NavigationGrid::Active();
    const GridGraph* grid = scene ? &scene->Graph() : nullptr;
    const Vec3 moved = OnGround(Slide(grid, position, next - Flat(position)), grid);

    // Sliding along a wall may turn the way round into a way off.
    if (walk.destination && FlatDistance(moved, *walk.destination) > farthest + kRoundingSlack) {
        return;
    }
    Owner().SetPosition(moved);
    avoidance_->Report(Flat(moved), Vec2(0));
}

void PathAgent::FollowDestination(Vec3 position, const GridGraph* grid) {
    Walk& walk = *walk_;
    if (walk.corners.empty()) {
        Search(position);
    }

    // A destination in plain sight needs no search, so it can be followed tick by tick.
    if (walk.searchedFor != *walk.destination && walk.corners.size() == 1 &&
        (grid == nullptr || grid->HasLineOfSight(position, *walk.destination))) {
        walk.corners.front() = walk.searchedFor = *walk.destination;
    }

    // The crowd may have pushed it behind an obstacle.
    if (grid != nullptr && walk.sinceSearch >= repathInterval) {
        // Reset even if no search follows, so that the look at the next corner also waits for the
        // interval.
        walk.sinceSearch = 0;
        if (walk.searchedFor != *walk.destination || !grid->HasLineOfSight(position, walk.corners.back())) {
            Search(position);
        }
    }

    while (grid != nullptr && walk.corners.size() > 1) {
        const float distance = FlatDistance(position, walk.corners.back());
        const Vec3 following = walk.corners[walk.corners.size() - 2];
        // With a radius of 0.5 a corner is cut from up to 2 m away once the one after it is in
        // sight; within 0.1 m it is dropped in any case. The last corner stays, since Step reads
        // front() and back().
        if (distance > kCornerReach && (distance > 4 * radius || !grid->HasLineOfSight(position, following))) {
            break;
        }
        walk.corners.pop_back();
        walk.nearest = std::numeric_limits<float>::infinity();
    }
}

void PathAgent::Search(Vec3 position) {
    Walk& walk = *walk_;
    const Handle<NavigationGrid> scene = NavigationGrid::Active();
    walk.corners = scene ? scene->FindPath(position, *walk.destination) : std::vector{*walk.destination};
    std::ranges::reverse(walk.corners);
    // Remembers what was asked for, not where the way ends. For a destination out of reach the two
    // differ, and comparing with the end would start a search at every interval.
    walk.searchedFor = *walk.destination;
    walk.sinceSearch = 0;
    walk.nearest = std::numeric_limits<float>::infinity();
}

void PathAgent::WatchHeadway(float distance, float seconds) {
    Walk& walk = *walk_;
    walk.squeezing -= seconds;
    walk.withoutHeadway += seconds;
    // At a maxSpeed of 1, one whose mark is 5 m must get below 4.75 m, so jostling back and forth
    // does not renew its patience. After a search the mark is infinite, and the first distance
    // sets it.
    if (distance < walk.nearest - maxSpeed * kHeadwaySeconds) {
        walk.nearest = distance;
        walk.withoutHeadway = 0;
    } else if (walk.withoutHeadway > kPatienceSeconds) {
        walk.nearest = distance;
        walk.withoutHeadway = 0;
        if (pushesThrough) {
            walk.squeezing = kSqueezeSeconds;
        } else {
            walk.goingRound = true;
        }
    }
}

Vec2 PathAgent::ChooseVelocity(Vec3 position, float seconds) {
    Walk& walk = *walk_;
    const Vec2 desired = Flat(Normalized(Raised(Flat(walk.corners.back() - position)))) * maxSpeed;
    if (!Avoids()) {
        return desired;
    }
    if (walk.goingRound) {
        avoidance_->Report(Flat(position), walk.velocity);
        walk.goingRound = !avoidance_->HasClearWay(Flat(walk.corners.back()));
    }
    // Tested again because the look above may just have ended it; the usual steering then takes
    // over in the same tick.
    if (walk.goingRound) {
        return avoidance_->GoRound(desired);
    }

    walk.untilLookAround -= seconds;
    if (walk.untilLookAround <= 0) {
        // A detour is kept until the next look. An empty one means walking straight, in a
        // direction worked out afresh each tick.
        walk.untilLookAround = kLookAroundSeconds;
        avoidance_->Report(Flat(position), walk.velocity);
        const Vec2 steered = avoidance_->Steer(desired, Flat(walk.corners.front()));
        walk.detour = steered != desired ? std::optional(steered) : std::nullopt;
    }
    return walk.detour.value_or(desired);
}

Vec3 PathAgent::OnGround(Vec3 position, const GridGraph* grid) const {
    if (groundMask != LayerMask()) {
        // The ray starts 1 m above and is 2 m long, so it finds ground up to 1 m above or below;
        // without a hit the height stays.
        const Ray down{.origin = position + kUp * kGroundProbeHeight, .direction = -kUp};
        if (const auto hit = Physics::Raycast(down, 2 * kGroundProbeHeight, groundMask)) {
            position.y = hit->point.y;
        }
    } else if (grid != nullptr && grid->IsWalkable(grid->CellAt(position))) {
        position.y = grid->CenterOf(grid->CellAt(position)).y;
    }
    return position;
}

void PathAgent::MoveTo(Vec3 position, const GridGraph* grid, float seconds) {
    Walk& walk = *walk_;
    position = OnGround(position, grid);
    // Taken after pushes and sliding, so that the next Step does not mistake its own move for one
    // by hand.
    walk.position = position;
    Owner().SetPosition(position);
    if (enableRotation && walk.velocity != Vec2(0)) {
        const Quat heading = LookRotation(Raised(walk.velocity));
        Owner().SetRotation(RotateTowards(Owner().Rotation(), heading, rotationSpeed * seconds));
    }
    if (avoidance_) {
        avoidance_->Report(Flat(position), walk.velocity);
    }
}

void RegisterNavigation() {
    ComponentRegistry::Add<NavigationGrid, PathAgent, AvoidanceAgent>();
}

}  // namespace Engine
