#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <array>

#include <glm/gtx/norm.hpp>
#include <recastnavigation/DetourObstacleAvoidance.h>
#include <recastnavigation/DetourProximityGrid.h>

namespace Engine {
namespace {

constexpr int kMaxBodies = 1024;  // Any further ones avoid, but are not avoided.
constexpr float kProximityCellSize = 1.5f;
constexpr int kMaxCandidates = 48;
constexpr size_t kMaxAvoided = 5;

constexpr float kLookAheadSeconds = 0.8f;
constexpr float kMaxLookAhead = 2;
constexpr float kTouchingGap = 0.05f;
constexpr float kSlowestPace = 0.7f;  // Of the desired speed.

constexpr dtObstacleAvoidanceParams kSampling = {.velBias = 0.4f,
                                                 .weightDesVel = 2,
                                                 .weightCurVel = 0.75f,
                                                 .weightSide = 0.75f,
                                                 .weightToi = 2.5f,
                                                 .horizTime = kLookAheadSeconds,
                                                 .adaptiveDivs = 7,
                                                 .adaptiveRings = 2,
                                                 .adaptiveDepth = 2};

/// A ground vector as the three floats that Detour reads.
std::array<float, 3> Lift(Vec2 ground) {
    return {ground.x, 0, ground.y};
}

bool Stands(const Crowd::Body& body) {
    return body.velocity == Vec2(0);
}

/// Whether `other` leaves `body` no room on `goal`.
bool Covers(const Crowd::Body& other, Vec2 goal, const Crowd::Body& body) {
    return glm::distance(other.position, goal) < other.radius + body.radius;
}

/// How much of an overlap with `other` is for `body` to undo.
float Share(const Crowd::Body& body, const Crowd::Body& other) {
    if (Stands(other)) {
        return 1;
    }
    const float total = body.priority + other.priority;
    return total > 0 ? other.priority / total : 0.5f;
}

}  // namespace

Crowd::Crowd()
    : proximity_(std::make_unique<dtProximityGrid>()), avoidance_(std::make_unique<dtObstacleAvoidanceQuery>()) {
    if (!proximity_->init(kMaxBodies, kProximityCellSize) || !avoidance_->init(kMaxAvoided, 1)) {
        throw std::bad_alloc();
    }
}

Crowd::~Crowd() = default;

void Crowd::Clear() {
    bodies_.clear();
    proximity_->clear();
    largestRadius_ = 0;
}

int Crowd::Add(const Body& body) {
    const auto index = static_cast<unsigned short>(bodies_.size());
    proximity_->addItem(index, body.position.x, body.position.y, body.position.x, body.position.y);
    largestRadius_ = std::max(largestRadius_, body.radius);
    bodies_.push_back(body);
    return index;
}

Vec2 Crowd::Steer(int index, Vec2 desired, Vec2 goal) {
    const Body& body = bodies_.at(index);
    const float speed = glm::length(desired);
    const float lookAhead = std::min({speed * kLookAheadSeconds, kMaxLookAhead, glm::distance(body.position, goal)});

    std::vector<int>& others = Neighbours(index, lookAhead);
    std::erase_if(others, [&](int neighbour) {
        const Body& other = bodies_[neighbour];
        const bool givesWay = !Stands(other) && other.priority < body.priority;
        const bool isBehind = glm::dot(other.position - body.position, desired) <= 0;
        return givesWay || isBehind || Covers(other, goal, body);
    });
    if (others.empty()) {
        return desired;
    }

    std::ranges::sort(others, {}, [&](int neighbour) {
        return std::pair(glm::distance2(bodies_[neighbour].position, body.position), neighbour);
    });
    avoidance_->reset();
    for (const int neighbour : std::span(others).first(std::min(others.size(), kMaxAvoided))) {
        const Body& other = bodies_[neighbour];
        const auto velocity = Lift(other.velocity);
        avoidance_->addCircle(Lift(other.position).data(), other.radius, velocity.data(), velocity.data());
    }

    std::array<float, 3> chosen{};
    avoidance_->sampleVelocityAdaptive(Lift(body.position).data(), body.radius, speed, Lift(body.velocity).data(),
                                       Lift(desired).data(), chosen.data(), &kSampling);

    // Left alone it would creep up to those who stand for ever. At some pace it slides around them.
    const Vec2 velocity(chosen[0], chosen[2]);
    const float pace = glm::length(velocity) / speed;
    return pace > 0 ? velocity * std::max(1.0f, kSlowestPace / pace) : desired;
}

Vec2 Crowd::PushApart(int index) {
    const Body& body = bodies_.at(index);
    Vec2 shift(0);
    for (const int neighbour : Neighbours(index, 0)) {
        const Body& other = bodies_[neighbour];
        const float distance = glm::distance(body.position, other.position);

        // Two on the very same spot part to opposite sides.
        const Vec2 away =
            distance > 0 ? (body.position - other.position) / distance : Vec2(index < neighbour ? -1 : 1, 0);
        shift += away * (body.radius + other.radius - distance) * Share(body, other);
    }
    return shift;
}

bool Crowd::IsGoalTaken(int index, Vec2 goal) {
    const Body& body = bodies_.at(index);
    if (glm::distance(body.position, goal) > 2 * (body.radius + largestRadius_) + kTouchingGap) {
        return false;
    }
    return std::ranges::any_of(Neighbours(index, kTouchingGap), [&](int neighbour) {
        return Stands(bodies_[neighbour]) && Covers(bodies_[neighbour], goal, body);
    });
}

std::vector<int>& Crowd::Neighbours(int index, float gap) {
    const Body& body = bodies_[index];
    const Vec2 min = body.position - (body.radius + largestRadius_ + gap);
    const Vec2 max = body.position + (body.radius + largestRadius_ + gap);
    std::array<unsigned short, kMaxCandidates> candidates;
    const int count = proximity_->queryItems(min.x, min.y, max.x, max.y, candidates.data(), kMaxCandidates);

    neighbours_.clear();
    for (const int candidate : std::span(candidates).first(count)) {
        const Body& other = bodies_[candidate];
        const float reach = body.radius + other.radius + gap;
        if (candidate != index && glm::distance2(body.position, other.position) < reach * reach) {
            neighbours_.push_back(candidate);
        }
    }
    return neighbours_;
}

}  // namespace Engine
