/*
 * Runs tweens from one shared list. The `Tweens` functions build a tween and append it through
 * `TweenClock::Start`; `Tweens::Update` advances the running ones, and `Seek` turns elapsed time
 * into a call of `Show`, followed at the end by completion and `Kill`. A `ValueTween` creates its
 * writer on the first `Show` and feeds it eased shares. A `SequenceTween` hands its time on to its
 * steps, which `Adopt` has taken out of the shared advance.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/CatmullRomPath.h"

namespace Engine {

/// Drives tweens, on their own or as the steps of a sequence.
struct TweenClock {
    /// Keeps a sum of ticks that falls a hair short of the duration from costing one more.
    static constexpr double kSlackSeconds = 1e-5;

    // Owning references, so a tween lives on when its caller drops it. Steps of a sequence are in
    // here too until the next sweep in `Update`.
    static inline std::vector<Ref<Tween>> running;

    static Ref<Tween> Start(Ref<Tween> tween) {
        running.push_back(tween);
        return tween;
    }

    static void Adopt(Tween& step) { step.inSequence_ = true; }
    static bool IsOrphaned(const Tween& tween) { return tween.active_ && tween.HasLostTarget(); }
    static bool IsRunning(const Tween& tween) { return tween.active_ && !tween.inSequence_; }

    static void Advance(Tween& tween) {
        // Checked before `Show`, because the writers hold plain references to the target.
        if (IsOrphaned(tween)) {
            tween.Kill();
            return;
        }
        Seek(tween, tween.elapsed_ + Time::DeltaTime());
    }

    static void Seek(Tween& tween, double seconds) {
        // With a duration of 1, a sum of 0.999995 already counts as the end, and `Show` then gets
        // exactly 1.
        const bool atEnd = seconds + kSlackSeconds >= tween.duration_;
        tween.elapsed_ = seconds;
        try {
            tween.Show(atEnd ? tween.duration_ : static_cast<float>(seconds));
        } catch (const std::exception& exception) {
            // A tween that throws ends here instead of throwing again on each tick. It is inactive
            // afterwards, so the completion below is skipped.
            Log::Error(exception);
            tween.Kill();
        }

        // The writer may have killed the tween during `Show`, hence the second look at `active_`.
        // The callback is taken out before it runs, so replacing it from inside does not destroy
        // the function being executed.
        if (atEnd && tween.active_) {
            tween.complete_ = true;
            if (const auto callback = std::exchange(tween.onComplete_, nullptr)) {
                Guarded(callback);
            }
            tween.Kill();
        }
    }
};

namespace {

/// Writes the target's state at an eased share of the way.
using Writer = std::function<void(float)>;

class ValueTween final : public Tween {
public:
    ValueTween(Object& target, float seconds, std::function<Writer()> begin)
        : Tween(seconds), target_(target), begin_(std::move(begin)) {}

private:
    bool HasLostTarget() const override { return !target_; }

    void Show(float seconds) override {
        if (!write_) {
            write_ = begin_();
        }
        write_(ShareAt(seconds));
    }

    Handle<Object> target_;
    std::function<Writer()> begin_;
    Writer write_;
};

class SequenceTween final : public Tween {
public:
    SequenceTween(std::vector<Ref<Tween>> steps, float seconds) : Tween(seconds), steps_(std::move(steps)) {}

private:
    bool HasLostTarget() const override {
        // Only active steps count: losing the target of a finished step does not stop the
        // sequence, but losing that of a waiting one does.
        return std::ranges::any_of(steps_, [](const Ref<Tween>& step) { return TweenClock::IsOrphaned(*step); });
    }

    void Show(float seconds) override {
        float start = 0;
        for (const Ref<Tween>& step : steps_) {
            // Tested before each step, since the callbacks of the step before may have killed the
            // sequence or destroyed a target.
            if (seconds < start || !IsActive() || HasLostTarget()) {
                return;
            }
            if (step->IsActive()) {
                // With steps of 1 and 2 seconds, at 1.5 the first is sought past its end and
                // completes, and the second begins at 0.5 in the same tick. A killed step is
                // passed over but still takes up its time.
                TweenClock::Seek(*step, seconds - start);
            }
            start += step->Duration();
        }
    }

    std::vector<Ref<Tween>> steps_;
};

/// `begin` runs once, when the tween's turn has come, and gives the writer.
Ref<Tween> Animate(Object& target, float seconds, std::function<Writer()> begin) {
    return TweenClock::Start(MakeRef<ValueTween>(target, seconds, std::move(begin)));
}

/// Exactly `to` at the end, and exactly constant between equal ends.
template <class T>
T Blend(T from, T to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

template <class T, class Write>
Ref<Tween> Between(Object& target, T from, T to, float seconds, Write write) {
    return Animate(target, seconds, [=] { return [=](float share) { write(Blend(from, to, share)); }; });
}

Ref<Tween> AnimatePose(GameObject& object, Vec3 (GameObject::*read)() const, void (GameObject::*write)(Vec3), Vec3 to,
                       float seconds) {
    return Animate(object, seconds, [=, &object] {
        // The start value is read when the outer lambda runs, and the inner one keeps it for the
        // rest of the tween.
        return [=, &object, from = (object.*read)()](float share) { (object.*write)(Blend(from, to, share)); };
    });
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Kill() {
    // Cleared before any callback runs, so a nested `Kill` returns at once and `onKill_` cannot
    // run twice.
    if (!std::exchange(active_, false)) {
        return;
    }

    // The callback may drop the last other reference to this tween.
    const Ref<Tween> keepAlive(this);
    onComplete_ = nullptr;
    if (const auto callback = std::exchange(onKill_, nullptr)) {
        Guarded(callback);
    }
}

float Tween::ShareAt(float seconds) const {
    // A duration of 0 gives 1 here, before the division.
    return seconds >= duration_ ? 1 : Evaluate(ease_, seconds / duration_);
}

Ref<Tween> Tweens::Move(GameObject& object, Vec3 to, float seconds) {
    return AnimatePose(object, &GameObject::Position, &GameObject::SetPosition, to, seconds);
}

Ref<Tween> Tweens::MoveLocal(GameObject& object, Vec3 to, float seconds) {
    return AnimatePose(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Ref<Tween> Tweens::MoveLocalY(GameObject& object, float to, float seconds) {
    return Animate(object, seconds, [&object, to] {
        return [&object, to, from = object.LocalPosition().y](float share) {
            // Read again at each write, so changes that others make to x and z survive.
            Vec3 position = object.LocalPosition();
            position.y = Blend(from, to, share);
            object.SetLocalPosition(position);
        };
    });
}

Ref<Tween> Tweens::Scale(GameObject& object, Vec3 to, float seconds) {
    return AnimatePose(object, &GameObject::LocalScale, &GameObject::SetLocalScale, to, seconds);
}

Ref<Tween> Tweens::Path(GameObject& object, std::vector<Vec3> wayPoints, float seconds, int resolution,
                        PathFacing facing) {
    return Animate(object, seconds, [=, &object]() mutable {
        // The path must start where the object is when the tween begins. The position is added
        // only if the first way point differs from it, and also makes an empty list usable.
        if (wayPoints.empty() || wayPoints.front() != object.Position()) {
            wayPoints.insert(wayPoints.begin(), object.Position());
        }
        return [&object, facing, path = CatmullRomPath(wayPoints, resolution)](float share) {
            // A share above 1, as `OutBack` gives, stays at the last point, so a path does not
            // overshoot.
            object.SetPosition(path.PointAt(share));
            // Without length there is no direction to look along, and the rotation is left alone.
            if (facing == PathFacing::AlongPath && path.Length() > 0) {
                object.SetRotation(LookRotation(path.DirectionAt(share)));
            }
        };
    });
}

Ref<Tween> Tweens::Number(Object& target, double from, double to, float seconds, std::function<void(double)> write) {
    return Between(target, from, to, seconds, std::move(write));
}

Ref<Tween> Tweens::Point(Object& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write) {
    return Between(target, from, to, seconds, std::move(write));
}

Ref<Tween> Tweens::Colour(Object& target, Color from, Color to, float seconds, std::function<void(Color)> write) {
    return Between(target, from.ToVec4(), to.ToVec4(), seconds,
                   [write = std::move(write)](Vec4 value) { write(Color::FromVec4(value)); });
}

Ref<Tween> Tweens::Sequence(std::vector<Ref<Tween>> steps) {
    float seconds = 0;
    for (const Ref<Tween>& step : steps) {
        // Each step is already in the running list; unless it were marked before the next
        // `Update`, it would also advance by itself.
        TweenClock::Adopt(*step);
        seconds += step->Duration();
    }
    return TweenClock::Start(MakeRef<SequenceTween>(std::move(steps), seconds));
}

void Tweens::Update() {
    // Callbacks may start tweens; those begin on the next tick.
    std::vector<Ref<Tween>>& running = TweenClock::running;
    // Goes by index and a count taken beforehand, because a callback that starts a tween appends
    // to this vector and may reallocate it.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (TweenClock::IsRunning(*running[i])) {
            TweenClock::Advance(*running[i]);
        }
    }
    // Swept only after the loop, so that the indices hold. This drops ended tweens and adopted
    // steps; the sequence keeps its own references to the latter.
    std::erase_if(running, [](const Ref<Tween>& tween) { return !TweenClock::IsRunning(*tween); });
}

void Tweens::Reset() {
    // The list is already empty when its tweens are released, so a destructor that reaches it
    // finds it in a valid state.
    std::exchange(TweenClock::running, {}).clear();
}

}  // namespace Engine
