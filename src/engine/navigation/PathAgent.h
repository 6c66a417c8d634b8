#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/navigation/AvoidanceAgent.h"

namespace Engine {

class GridGraph;

/// Walks its object to a destination: over the scene's `NavigationGrid`, or straight where there is none, and around
/// other bodies when the object has an `AvoidanceAgent`.
///
/// It moves only inside `Step`. Between steps the object may be moved by hand; the agent goes on from there.
class PathAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cheap enough to call every tick for a moving target.
    void SetDestination(Vec3 destination);
    std::optional<Vec3> Destination() const { return walk_->destination; }

    /// Moves, and with `enableRotation` turns, the object by `seconds` of walking.
    void Step(float seconds);

    /// For one that stands this tick instead of stepping: moves it, no faster than it walks, until it keeps
    /// `elbowRoom` from others who stand, and never farther from the destination than it was, so that what it had
    /// reached it still reaches; but it backs off one that stands on the destination until no more than their elbow
    /// room overlaps. Walkers go round it by themselves.
    void MakeRoom(float seconds);

    /// It is within `endReachedDistance` of the destination.
    bool ReachedDestination() const;

    /// The last step found it as near as it can get: the destination may be out of reach, or somebody stands there.
    bool ReachedEndOfPath() const { return walk_->atEnd; }

    float radius = 0.5f;
    float maxSpeed = 1;
    float maxAcceleration = 30;
    float endReachedDistance = 0.2f;
    float repathInterval = 0.5f;  ///< Seconds between two searches for a moving destination.
    float elbowRoom = 0;          ///< Times the object's scale: how far its model reaches beyond the avoidance radius.
    /// One that is hemmed in for long walks through the others for a while, so that every walk ends. Otherwise it goes
    /// round those in its way until its way is clear, and whoever needs the walk to end ends it.
    bool pushesThrough = true;
    bool enableRotation = true;
    float rotationSpeed = 720;  ///< Degrees a second.
    LayerMask groundMask;       ///< What it stands on. With none it keeps to the heights of the grid.
    bool canMove = false;       ///< For whoever steps it: whether it is meant to be walking.

private:
    struct Walk {
        std::optional<Vec3> destination;
        std::vector<Vec3> corners;  ///< Still ahead, the next one last. Empty before the search.
        Vec3 searchedFor;
        float sinceSearch = 0;
        bool atEnd = false;

        Vec3 position;                                        ///< After the last step...
        int64_t frame = std::numeric_limits<int64_t>::min();  ///< ...and its tick.
        Vec2 velocity;
        std::optional<Vec2> detour;  ///< The velocity that gets around the neighbours.
        float untilLookAround = 0;

        float nearest = std::numeric_limits<float>::infinity();  ///< To the next corner so far.
        float withoutHeadway = 0;
        float squeezing = 0;      ///< Seconds for which it still ignores the crowd.
        bool goingRound = false;  ///< Hemmed in, it goes round those in its way until its way is clear.
    };

    void Awake() override;

    void FollowDestination(Vec3 position, const GridGraph* grid);
    void Search(Vec3 position);
    void WatchHeadway(float distance, float seconds);
    Vec2 ChooseVelocity(Vec3 position, float seconds);
    void MoveTo(Vec3 position, const GridGraph* grid, float seconds);
    Vec3 OnGround(Vec3 position, const GridGraph* grid) const;
    bool Avoids() const { return avoidance_ && walk_->squeezing <= 0; }

    Transient<Walk> walk_;
    Handle<AvoidanceAgent> avoidance_;
};

/// Registers the components of this folder.
void RegisterNavigation();

}  // namespace Engine
