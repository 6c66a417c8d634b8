/*
 * Keeps each collider's shape in the world up to date and tells listeners what has begun to
 * overlap. Bounds, ray casts and overlap tests go through Placed(), which renews the shape when
 * its source has changed. ReportTriggers gathers listeners and triggers from ColliderIndex, lets
 * FindEntries compare each listener's contacts with those of the last report, and emits at the
 * end. A count shared by the trigger signals lets it return early when nobody listens.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/PlacedShape.h"

namespace Engine {
namespace {

int signalsWithListeners = 0;

}  // namespace

TriggerSignal::~TriggerSignal() {
    if (!IsEmpty()) {
        --signalsWithListeners;
    }
}

ListenerId TriggerSignal::Add(std::function<void(Collider&)> callback) {
    const bool wasEmpty = IsEmpty();
    const ListenerId id = signal_.Add(std::move(callback));
    Recount(wasEmpty);
    return id;
}

void TriggerSignal::Remove(ListenerId id) {
    const bool wasEmpty = IsEmpty();
    signal_.Remove(id);
    Recount(wasEmpty);
}

void TriggerSignal::Clear() {
    const bool wasEmpty = IsEmpty();
    signal_.Clear();
    Recount(wasEmpty);
}

bool TriggerSignal::AnyHasListeners() {
    return signalsWithListeners > 0;
}

void TriggerSignal::Recount(bool wasEmpty) {
    // The first listener gives 1 - 0 = 1, the removal of the last 0 - 1 = -1, and other changes 0,
    // so signals are counted, not listeners.
    signalsWithListeners += static_cast<int>(wasEmpty) - static_cast<int>(IsEmpty());
}

PlacedShape& Collider::Placed() const {
    PlacedShape& placed = *placed_;
    const GameObject& object = Owner();
    // The half size at scale 1 stands for the size fields: a changed radius does not move the
    // object, but must renew the shape too.
    const PlacedShape::Source source{
        .poseVersion = object.PoseVersion(), .center = center, .halfSize = HalfSize(Vec3(1))};
    if (source != placed.source) {
        placed.source = source;
        placed.Place(Kind(), HalfSize(glm::abs(object.WorldScale())), object.TransformPoint(center), object.Rotation());
    }
    return placed;
}

Bounds Collider::WorldBounds() const {
    return Placed().bounds;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> hit = IsActive() ? Placed().Cast(ray, maxDistance) : std::nullopt;
    if (hit) {
        hit->collider = const_cast<Collider*>(this);
        hit->object = Owner();
    }
    return hit;
}

bool Collider::Overlaps(const Collider& other) const {
    return Placed().Overlaps(other.Placed());
}

std::vector<Collider*> Collider::FindEntries(const std::vector<Collider*>& others) {
    // The contacts are built anew each time, so one whose bounds have parted is forgotten, and its
    // return counts as an entry again.
    const std::vector<Contact> before = std::exchange(*contacts_, {});
    const PlacedShape& own = Placed();
    std::vector<Collider*> entries;
    for (Collider* other : others) {
        const PlacedShape& theirs = other->Placed();
        if (&other->Owner() == &Owner() || !own.bounds.Intersects(theirs.bounds)) {
            continue;
        }
        const std::pair placements(own.placements, theirs.placements);
        const auto old = std::ranges::find_if(before, [&](const Contact& contact) { return contact.other == other; });
        const bool overlapped = old != before.end() && old->overlaps;
        // With placements (4, 9) both before and now, the old answer stands; at (5, 9) this
        // collider has been placed again, and the exact test runs.
        const bool overlaps = old != before.end() && old->placements == placements ? overlapped : Overlaps(*other);
        contacts_->push_back({other, placements, overlaps});
        if (overlaps && !overlapped) {
            entries.push_back(other);
        }
    }
    return entries;
}

void Collider::ReportTriggers() {
    if (!TriggerSignal::AnyHasListeners()) {
        return;
    }
    std::vector<Collider*> triggers;
    std::vector<Collider*> listeners;
    for (Collider* collider : ColliderIndex::All()) {
        if (collider->isTrigger) {
            triggers.push_back(collider);
        }
        if (!collider->triggerEntered.IsEmpty()) {
            listeners.push_back(collider);
        }
    }

    // Find every entry before telling anyone: a listener may move or destroy colliders.
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> entries;
    // One of the two must be a trigger: a listener that is one looks at all colliders, another
    // just at the triggers.
    for (Collider* listener : listeners) {
        for (Collider* other : listener->FindEntries(listener->isTrigger ? ColliderIndex::All() : triggers)) {
            entries.emplace_back(listener, other);
        }
    }
    for (const auto& [listener, other] : entries) {
        // An earlier callback may have destroyed either collider, which empties its handle, or
        // disabled it.
        if (listener && other && listener->IsActive() && other->IsActive()) {
            listener->triggerEntered.Emit(*other);
        }
    }
}

void Collider::OnEnable() {
    ColliderIndex::Add(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Remove(*this);
    // Once enabled again, it reports whatever it overlaps as new.
    contacts_->clear();
}

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void CylinderCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
}

Vec3 CylinderCollider::HalfSize(Vec3 scale) const {
    // The larger of the two scales keeps the cylinder round: radius 0.5 at scale (2, 3, 1) gives 1
    // both ways.
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    return {scaledRadius, height * scale.y * 0.5f, scaledRadius};
}

Vec3 CapsuleCollider::HalfSize(Vec3 scale) const {
    const Vec3 half = CylinderCollider::HalfSize(scale);
    // A capsule cannot be lower than its two round ends: with radius 0.5 and height 0.6, half the
    // height goes from 0.3 up to 0.5.
    return {half.x, std::max(half.y, half.x), half.z};
}

}  // namespace Engine
