#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class GameObject;

/// A change spread over seconds of game time. It runs by itself from the moment one of the `Tweens` functions makes
/// it, so keeping it is optional. It ends by completing or by being killed, and it is killed when its target is
/// destroyed.
class Tween : public RefCounted {
public:
    /// The default is `Ease::OutQuad`.
    Tween& SetEase(Ease ease);

    /// Runs when the end value has been written. Replaces the earlier callback.
    Tween& OnComplete(std::function<void()> callback);

    /// Runs once when the tween ends in any way, so also after the completion callback. Replaces the earlier one.
    Tween& OnKill(std::function<void()> callback);

    /// Stops where it is. Harmless on a tween that has ended.
    void Kill();

    bool IsActive() const { return active_; }
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }

protected:
    explicit Tween(float seconds) : duration_(std::max(seconds, 0.0f)) {}

    virtual bool HasLostTarget() const = 0;
    /// Writes the state `seconds` after the start.
    virtual void Show(float seconds) = 0;

    /// The eased share of the way after `seconds`.
    float ShareAt(float seconds) const;

private:
    friend struct TweenClock;

    float duration_;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool active_ = true;
    bool complete_ = false;
    bool inSequence_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

/// Which way an object on a path faces.
enum class PathFacing { Unchanged, AlongPath };

/// A tween that takes no start value reads it from its target when it begins: on its first tick, or in a sequence
/// when its turn comes.
namespace Tweens {

Ref<Tween> Move(GameObject& object, Vec3 to, float seconds);
Ref<Tween> MoveLocal(GameObject& object, Vec3 to, float seconds);
/// Leaves x and z to others.
Ref<Tween> MoveLocalY(GameObject& object, float to, float seconds);
Ref<Tween> Scale(GameObject& object, Vec3 to, float seconds);

/// Moves from where the object is through world way points on a smooth curve; see `CatmullRomPath`.
Ref<Tween> Path(GameObject& object, std::vector<Vec3> wayPoints, float seconds, int resolution,
                PathFacing facing = PathFacing::Unchanged);

/// `write` is called only while `target` lives, so it may hold a plain reference to it.
Ref<Tween> Number(Object& target, double from, double to, float seconds, std::function<void(double)> write);
Ref<Tween> Point(Object& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write);
Ref<Tween> Colour(Object& target, Color from, Color to, float seconds, std::function<void(Color)> write);

/// Plays freshly made tweens one after the other, each with its own ease. It dies with any of their targets.
Ref<Tween> Sequence(std::vector<Ref<Tween>> steps);

/// Advances every tween by the tick.
void Update();

/// Drops every tween without calling anything.
void Reset();

}  // namespace Tweens
}  // namespace Engine
