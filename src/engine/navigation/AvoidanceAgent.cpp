/*
 * Connects the agents of the scene to one crowd that they all share. `UpdateCrowd` empties it and
 * adds every active agent anew, which gives each a place. The advice methods look the body up by
 * that place, and `Report` writes a step back to it. An agent without a place is answered as if it
 * were alone: its wish comes back unchanged, there is no shift, and the way is clear.
 */
#include "engine/navigation/AvoidanceAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

static_assert(sizeof(AvoidanceAgent) == 64, "An agent is read every tick: keep it to one cache line.");

/// Holds nothing that outlasts a tick.
Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

}  // namespace

void AvoidanceAgent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("priority", priority);
}

void AvoidanceAgent::UpdateCrowd() {
    TheCrowd().Clear();
    ActiveSet<AvoidanceAgent>::ForEach([](AvoidanceAgent& agent) {
        const Vec3 position = agent.Owner().Position();
        // Takes the velocity and leaves zero, so an agent that reports no step before the next
        // update is added there as one that stands.
        agent.place_ = static_cast<uint16_t>(TheCrowd().Add({.position = {position.x, position.z},
                                                             .velocity = std::exchange(agent.velocity_, Vec2(0)),
                                                             .radius = agent.radius * agent.Owner().LocalScale().x,
                                                             .priority = agent.priority,
                                                             .anchored = agent.anchored_}));
    });
}

Vec2 AvoidanceAgent::Steer(Vec2 desired, Vec2 goal) const {
    return IsPlaced() ? TheCrowd().Steer(place_, desired, goal) : desired;
}

Vec2 AvoidanceAgent::PushApart(float elbowRoom) const {
    return IsPlaced() ? TheCrowd().PushApart(place_, elbowRoom * Owner().LocalScale().x) : Vec2(0);
}

Vec2 AvoidanceAgent::GoRound(Vec2 desired) const {
    return IsPlaced() ? TheCrowd().GoRound(place_, desired) : desired;
}

bool AvoidanceAgent::HasClearWay(Vec2 point) const {
    return !IsPlaced() || TheCrowd().HasClearWay(place_, point);
}

bool AvoidanceAgent::IsGoalTaken(Vec2 goal) const {
    return IsPlaced() && TheCrowd().IsGoalTaken(place_, goal);
}

float AvoidanceAgent::TouchingDistance(Vec2 goal) const {
    return IsPlaced() ? TheCrowd().TouchingDistance(place_, goal) : 0;
}

void AvoidanceAgent::Report(Vec2 position, Vec2 velocity) {
    // Kept for the next update even without a place. A placed body changes at once, so agents that
    // ask later in the tick see where it went.
    velocity_ = velocity;
    if (IsPlaced()) {
        TheCrowd().At(place_).position = position;
        TheCrowd().At(place_).velocity = velocity;
    }
}

void AvoidanceAgent::OnEnable() {
    // An index from before would point at some other body, as the crowd has been refilled since.
    place_ = kNowhere;
    ActiveSet<AvoidanceAgent>::Add(*this);
}

void AvoidanceAgent::OnDisable() {
    ActiveSet<AvoidanceAgent>::Remove(*this);
    place_ = kNowhere;
}

}  // namespace Engine
