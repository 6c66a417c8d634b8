#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/physics/PlacedShape.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Collider;

/// A signal that also keeps count of those that have listeners anywhere, so that the physics step can skip its search
/// for entries while nobody listens: the farm's chickens and fences never do, and there are hundreds of them.
class TriggerSignal {
public:
    TriggerSignal() = default;
    TriggerSignal(const TriggerSignal& /*other*/) {}  // A copy has no listeners, as with a signal.
    TriggerSignal& operator=(const TriggerSignal&) = delete;
    ~TriggerSignal();

    ListenerId Add(std::function<void(Collider&)> callback);
    void Remove(ListenerId id);
    void Clear();
    bool IsEmpty() const { return signal_.IsEmpty(); }
    void Emit(Collider& other) const { signal_.Emit(other); }

    /// Some trigger signal, on a collider in the scene or not, has a listener.
    static bool AnyHasListeners();

private:
    void Recount(bool wasEmpty);

    Signal<Collider&> signal_;
};

/// A volume that rays hit, that bodies bounce off, or that only notices what enters it. It follows its object's pose
/// and scale at once; round shapes stand along y.
///
/// Each collider starts on a cache line of its own, with the owner and the centre on that first line. A look at the
/// bounds reads that line and one more: the placement ends the collider, so the bounds and what they were worked out
/// from share their line with the size fields of a ball, capsule or cylinder.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};

    /// Emitted in the physics step when this collider and another begin to overlap and either is a trigger, also when
    /// they overlap from the start.
    TriggerSignal triggerEntered;

    /// The box around the volume in the world. Valid for a hidden object and for a template too.
    Bounds WorldBounds() const;

    /// Tests this collider alone. A ray that starts inside it, or an inactive collider, gives no hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    bool Overlaps(const Collider& other) const;

    /// The volume as it lies in the world now; for this folder.
    PlacedShape& Placed() const;

    /// Emits `triggerEntered` on every collider that has something new inside it.
    static void ReportTriggers();

    void Describe(Fields& fields) override;

protected:
    virtual ShapeKind Kind() const = 0;
    /// Half the size of the box around the volume, at `scale`.
    virtual Vec3 HalfSize(Vec3 scale) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// A collider whose bounds met this one's at the last report. The exact test is dear, and coins rest inside
    /// triggers by the hundred, so it is repeated only when one of the two has moved.
    struct Contact {
        Handle<Collider> other;
        std::pair<uint32_t, uint32_t> placements;
        bool overlaps = false;
    };

    /// Renews the contacts, and gives those of `others` that have begun to overlap.
    std::vector<Collider*> FindEntries(const std::vector<Collider*>& others);

    Transient<std::vector<Contact>> contacts_;
    alignas(64) mutable Transient<PlacedShape> placed_;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    void Describe(Fields& fields) override;

private:
    ShapeKind Kind() const override { return ShapeKind::Box; }
    Vec3 HalfSize(Vec3 scale) const override { return size * scale * 0.5f; }
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;

private:
    ShapeKind Kind() const override { return ShapeKind::Sphere; }
    Vec3 HalfSize(Vec3 scale) const override { return Vec3(radius * std::max({scale.x, scale.y, scale.z})); }
};

class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 1;

    void Describe(Fields& fields) override;

protected:
    ShapeKind Kind() const override { return ShapeKind::Cylinder; }
    Vec3 HalfSize(Vec3 scale) const override;
};

/// A cylinder with round ends, which count towards its height.
class CapsuleCollider final : public CylinderCollider {
    ShapeKind Kind() const override { return ShapeKind::Capsule; }
    Vec3 HalfSize(Vec3 scale) const override;
};

}  // namespace Engine
