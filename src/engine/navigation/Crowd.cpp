/*
 * Gives advice on how round bodies get past each other, from a snapshot that `Clear` and `Add`
 * build. `Add` puts each body on a square of a hashed grid, and `Neighbours` walks those squares
 * to find who is close. The advice methods filter that list: `Steer` hands the nearest to Detour's
 * velocity sampling, and the others work with plain geometry. All of them share one neighbour
 * buffer, so a list must be used up before the next search. A velocity of exactly zero marks a
 * body that stands, and most rules turn on that.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtx/norm.hpp>
#include <glm/gtx/rotate_vector.hpp>
#include <recastnavigation/DetourObstacleAvoidance.h>

namespace Engine {
namespace {

constexpr int kMaxBodies = 1024;  // Any further ones avoid, but are not avoided.
constexpr float kSquaresPerMetre = 1 / 1.5f;
constexpr unsigned kSquareLists = 1024;  // A power of two.
constexpr int kMaxCandidates = 48;       // Bodies looked at around one, square by square.
constexpr size_t kMaxAvoided = 5;

constexpr float kLookAheadSeconds = 0.8f;
constexpr float kMaxLookAhead = 2;
constexpr float kTouchingGap = 0.05f;
constexpr float kSlowestPace = 0.7f;  // Of the desired speed.
// A way round, turning by steps from straight on to straight back. Turning the other way would be as good, but it
// must always be the same way, or one that goes round a crowd comes back halfway.
constexpr float kTurnStep = glm::radians(15.0f);
constexpr int kTurns = 12;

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

int SquareOf(float metres) {
    // Rounds down rather than towards zero, or the squares on both sides of the origin would be
    // one: -0.3 m gives -0.2 and so square -1, where a bare cast gives 0.
    return static_cast<int>(std::floor(metres * kSquaresPerMetre));
}

/// Which list the bodies on a square go to. Far squares share them.
unsigned ListOf(int row, int column) {
    // Unsigned products wrap instead of overflowing, also for negative squares. The mask works as
    // a remainder only because the number of lists is a power of two.
    return ((static_cast<unsigned>(column) * 73'856'093u) ^ (static_cast<unsigned>(row) * 19'349'663u)) &
           (kSquareLists - 1);
}

bool Stands(const Crowd::Body& body) {
    return body.velocity == Vec2(0);
}

/// Whether `other` leaves `body` no room on `goal`.
bool Covers(const Crowd::Body& other, Vec2 goal, const Crowd::Body& body) {
    return glm::distance(other.position, goal) < other.radius + body.radius;
}

/// How much of an overlap with `other` is for `body` to undo. One that walks goes round those who stand, and two who
/// stand make room for each other alike, unless one of them cannot.
float Share(const Crowd::Body& body, const Crowd::Body& other) {
    if (Stands(body)) {
        // Against a walker this is the other half of the rule below, where the walker takes the
        // whole overlap. Two anchored bodies both get 0 and stay overlapped.
        if (body.anchored || !Stands(other)) {
            return 0;
        }
        return other.anchored ? 1 : 0.5f;
    }
    if (Stands(other)) {
        return 1;
    }
    // The shares of two walkers add up to 1. With priorities 0.25 and 0.75 the first undoes 0.75
    // of the overlap and the second 0.25. Two zeros would divide by zero, so they halve it.
    const float total = body.priority + other.priority;
    return total > 0 ? other.priority / total : 0.5f;
}

}  // namespace

Crowd::Crowd() : newest_(kSquareLists, -1), avoidance_(std::make_unique<dtObstacleAvoidanceQuery>()) {
    if (!avoidance_->init(kMaxAvoided, 1)) {
        throw std::bad_alloc();
    }
}

Crowd::~Crowd() = default;

void Crowd::Clear() {
    bodies_.clear();
    squares_.clear();
    // The heads of the lists are indices into `squares_`, which is now empty.
    std::ranges::fill(newest_, -1);
    largestRadius_ = 0;
}

int Crowd::Add(const Body& body) {
    const auto index = static_cast<unsigned short>(bodies_.size());
    if (index < kMaxBodies) {
        const int row = SquareOf(body.position.y);
        const int column = SquareOf(body.position.x);
        // The body becomes the head of its list and keeps the former head, or -1 at the end of the
        // list. Bodies past the limit get no square, so no search finds them, but they have an
        // index and can still ask.
        squares_.push_back({.row = row, .column = column, .older = std::exchange(newest_[ListOf(row, column)], index)});
    }
    largestRadius_ = std::max(largestRadius_, body.radius);
    bodies_.push_back(body);
    return index;
}

Vec2 Crowd::Steer(int index, Vec2 desired, Vec2 goal) {
    const Body& body = bodies_.at(index);
    const float speed = glm::length(desired);
    // Nobody beyond the goal matters, nor anyone out of reach in the time looked ahead. At speed
    // 1.5 that is 1.2 m; at speed 4 it would be 3.2 m and is cut to 2 m.
    const float lookAhead = std::min({speed * kLookAheadSeconds, kMaxLookAhead, glm::distance(body.position, goal)});

    std::vector<int>& others = Neighbours(index, lookAhead);
    std::erase_if(others, [&](int neighbour) {
        const Body& other = bodies_[neighbour];
        // Walkers of equal priority do not ignore each other: both steer.
        const bool givesWay = !Stands(other) && other.priority < body.priority;
        const bool isBehind = glm::dot(other.position - body.position, desired) <= 0;
        return givesWay || isBehind || Covers(other, goal, body);
    });
    // This also covers a desired velocity of zero: every dot product above is then 0, everyone
    // counts as behind, and the division by `speed` below is never reached.
    if (others.empty()) {
        return desired;
    }

    // The index settles equal distances, so the choice of the nearest few does not depend on the
    // order in which the squares were searched.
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
    // Speeds up a slow choice but keeps its direction. With a desired speed of 2 and a choice of
    // 0.5 the pace is 0.25, the factor 2.8 and the result 1.4. A choice of zero has no direction
    // to scale, so the wish is kept.
    return pace > 0 ? velocity * std::max(1.0f, kSlowestPace / pace) : desired;
}

Vec2 Crowd::PushApart(int index, float elbowRoom) {
    const Body& body = bodies_.at(index);
    const float room = Stands(body) ? 2 * elbowRoom : 0;
    Vec2 shift(0);
    for (const int neighbour : Neighbours(index, room)) {
        const Body& other = bodies_[neighbour];
        const float distance = glm::distance(body.position, other.position);
        // Two who stand, each with radius 0.5 and elbow room 0.1, want 1.2 between their centres.
        // At 1.1 the overlap is 0.1, and each shifts by 0.05 if neither is anchored.
        const float overlap = body.radius + other.radius + (Stands(other) ? room : 0) - distance;
        if (overlap <= 0) {
            continue;
        }

        // Two on the very same spot part to opposite sides.
        const Vec2 away =
            distance > 0 ? (body.position - other.position) / distance : Vec2(index < neighbour ? -1 : 1, 0);
        shift += away * overlap * Share(body, other);
    }
    return shift;
}

Vec2 Crowd::GoRound(int index, Vec2 desired) {
    const Body& body = bodies_.at(index);
    std::vector<int>& touching = Neighbours(index, kTouchingGap);
    std::erase_if(touching, [&](int neighbour) { return !Stands(bodies_[neighbour]); });
    for (int turn = 0; turn <= kTurns; ++turn) {
        const Vec2 velocity = glm::rotate(desired, kTurnStep * static_cast<float>(turn));
        // Sliding along an edge, at a right angle to the other body, is allowed. If the one body
        // touched lies 20 degrees towards the side of the turn, at least 110 are needed, so the
        // ninth try, at 120, is taken.
        if (std::ranges::none_of(touching, [&](int neighbour) {
                return glm::dot(bodies_[neighbour].position - body.position, velocity) > 0;
            })) {
            return velocity;
        }
    }
    return Vec2(0);
}

bool Crowd::HasClearWay(int index, Vec2 point) {
    const Body& body = bodies_.at(index);
    const float distance = glm::distance(body.position, point);
    // There is no direction to a point one is already on, and the division below needs one.
    if (distance == 0) {
        return true;
    }
    const Vec2 along = (point - body.position) / distance;
    const float lookAhead = std::min(distance, kMaxLookAhead);
    return std::ranges::none_of(Neighbours(index, lookAhead), [&](int neighbour) {
        const Body& other = bodies_[neighbour];
        const Vec2 offset = other.position - body.position;
        const float ahead = glm::dot(offset, along);
        // `along` has length 1, so the cross product is the sideways distance of the other's
        // centre from the line.
        const float aside = std::abs(along.x * offset.y - along.y * offset.x);
        return Stands(other) && ahead > 0 && ahead < lookAhead && aside < body.radius + other.radius &&
               !Covers(other, point, body);
    });
}

bool Crowd::IsGoalTaken(int index, Vec2 goal) {
    const Body& body = bodies_.at(index);
    // Whoever is touched is at most both radii and the gap away, and covers the goal from less
    // than both radii. A goal beyond the sum cannot be taken, so the search is spared.
    if (glm::distance(body.position, goal) > 2 * (body.radius + largestRadius_) + kTouchingGap) {
        return false;
    }
    return std::ranges::any_of(Neighbours(index, kTouchingGap), [&](int neighbour) {
        return Stands(bodies_[neighbour]) && Covers(bodies_[neighbour], goal, body);
    });
}

float Crowd::TouchingDistance(int index, Vec2 goal) {
    const Body& body = bodies_.at(index);
    const float distance = glm::distance(body.position, goal);
    // Beyond this the answer is 0 without a look at who stands there, which keeps the gap searched
    // below small.
    if (distance > body.radius + 2 * largestRadius_) {
        return 0;
    }
    float touching = 0;
    // Anyone who covers the goal is less than both radii from it, and so within `distance` of this
    // body's edge.
    for (const int neighbour : Neighbours(index, distance)) {
        const Body& other = bodies_[neighbour];
        if (Stands(other) && Covers(other, goal, body)) {
            touching = std::max(touching, body.radius + other.radius);
        }
    }
    return touching;
}

std::vector<int>& Crowd::Neighbours(int index, float gap) {
    const Body& body = bodies_[index];
    // The others' radii are not known yet, so the box allows for the largest. A body at 0 with
    // both radii 0.5 and a gap of 0.8 reaches 1.8 m each way, which is columns -2 to 1.
    const Vec2 min = body.position - (body.radius + largestRadius_ + gap);
    const Vec2 max = body.position + (body.radius + largestRadius_ + gap);
    const int firstColumn = SquareOf(min.x);
    const int lastColumn = SquareOf(max.x);

    // Square by square, row by row, and on each square the newest first.
    neighbours_.clear();
    int candidates = 0;
    for (int row = SquareOf(min.y); row <= SquareOf(max.y); ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            for (int other = newest_[ListOf(row, column)]; other >= 0; other = squares_[other].older) {
                // Other squares can share this list. Without the check a body could be found
                // twice, once for each square searched.
                if (squares_[other].row != row || squares_[other].column != column) {
                    continue;
                }
                // The body itself counts too. In a dense crowd the search stops here, and bodies
                // on later squares are missed.
                if (candidates++ == kMaxCandidates) {
                    return neighbours_;
                }
                const float reach = body.radius + bodies_[other].radius + gap;
                // The square is from when the body was added, but the distance uses its present
                // position, which `At` may have changed.
                if (other != index && glm::distance2(body.position, bodies_[other].position) < reach * reach) {
                    neighbours_.push_back(other);
                }
            }
        }
    }
    return neighbours_;
}

}  // namespace Engine
