#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtObstacleAvoidanceQuery;

namespace Engine {

/// Round bodies on the ground that keep out of each other's way, seen from above: y is the world's z.
/// It only gives advice and moves nobody. It is filled anew every tick; an index is good until the next `Clear`.
class Crowd {
public:
    struct Body {
        Vec2 position;
        Vec2 velocity;  ///< Zero for one that stands, and so cannot give way.
        float radius = 0.5f;
        float priority = 0.5f;  ///< 0..1. Of two that walk, the lower gives way.
        bool anchored = false;  ///< It makes no room: something else holds it where it is, or moves it.
    };

    Crowd();
    ~Crowd();

    void Clear();
    int Add(const Body& body);

    /// The body may be changed, and moved by up to a step.
    Body& At(int index) { return bodies_.at(index); }

    /// The velocity nearest to `desired` that runs into nobody soon. Whoever stands on `goal` is walked up to.
    Vec2 Steer(int index, Vec2 desired, Vec2 goal);

    /// The shift that undoes this body's share of its overlaps. One that stands leaves the walkers to go round it, and
    /// keeps `elbowRoom` beyond both radii from others who stand; beside one that is anchored it makes all the room.
    Vec2 PushApart(int index, float elbowRoom = 0);

    /// For one that is hemmed in by those who stand: `desired` turned, always the same way, just so far that it walks
    /// into none of those it touches. So it goes round them. Zero when it is shut in.
    Vec2 GoRound(int index, Vec2 desired);

    /// Whether the body can walk straight on to `point` without touching anyone who stands on the way, looking no
    /// farther than the others' advice does.
    bool HasClearWay(int index, Vec2 point);

    /// Whether the body touches another one that stands on `goal`, so that it can get no nearer.
    bool IsGoalTaken(int index, Vec2 goal);

    /// How far from `goal` the body is when it just touches the one who stands on `goal`; 0 when nobody stands there.
    float TouchingDistance(int index, Vec2 goal);

private:
    /// Where a body stood when it was added, on a grid of squares, and the body added before it to the same list.
    struct Square {
        int row;
        int column;
        int older;
    };

    /// The others whose edge is within `gap` of this body's edge. Good until the next call.
    std::vector<int>& Neighbours(int index, float gap);

    std::vector<Body> bodies_;
    std::vector<int> neighbours_;
    float largestRadius_ = 0;
    std::vector<Square> squares_;  ///< By body.
    std::vector<int> newest_;      ///< By hashed square: the body added last, or -1.
    std::unique_ptr<dtObstacleAvoidanceQuery> avoidance_;
};

}  // namespace Engine
