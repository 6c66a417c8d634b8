/*
 * Keeps the tree of entities: a parent holds references to its children by id and to its
 * components by type, and each entity points back to its parent. Attaching files an entity under
 * its parent and then passes the parent's domain down the subtree; entering a first domain gives
 * an InstanceId and registers the entity for events. Dispose goes the other way: it unregisters,
 * disposes the parts, runs the destroy hooks and leaves the parent.
 */
#include "framework/entity/Entity.h"

#include "framework/entity/ObjectPool.h"
#include "framework/entity/Scene.h"

namespace Drom {

Entity::~Entity() {
    // Parts may outlive this entity through references held elsewhere, so their pointers back must
    // not dangle.
    if (family_) {
        family_->children.ForEach([](const Ref<Entity>& child) { child->parent_ = nullptr; });
        for (const auto& [type, component] : family_->components) {
            component->parent_ = nullptr;
        }
    }
}

Ref<Entity> Entity::Create(const EntityType& type, bool isFromPool) {
    const Ref<Entity> entity = isFromPool ? ObjectPool::Instance().Fetch(type) : type.construct();
    entity->type_ = &type;
    // Dispose leaves the old Id in place, so one from the pool is reset here. The InstanceId comes
    // later, with the domain.
    entity->Id = 0;
    entity->isFromPool_ = isFromPool;
    entity->isCreated_ = true;
    return entity;
}

Ref<Entity> Entity::Restore(const EntityType& type, int64_t id) {
    const Ref<Entity> entity = Create(type);
    entity->Id = id;
    // Makes SetDomain run the deserialize hook once the entity enters a domain.
    entity->isCreated_ = false;
    return entity;
}

void Entity::AdoptRestored(const Ref<Entity>& entity, bool asComponent) {
    // Files without a domain, so nothing is registered yet. That happens for the whole subtree
    // when its top is attached.
    entity->FileUnder(*this, asComponent);
}

std::vector<Ref<Entity>> Entity::SerializedParts() const {
    std::vector<Ref<Entity>> parts = Components();
    std::ranges::copy(Children(), std::back_inserter(parts));
    std::erase_if(parts, [](const Ref<Entity>& part) { return !dynamic_cast<ISerializeToEntity*>(part.Get()); });
    return parts;
}

Ref<Scene> Entity::DomainScene() const {
    return domain_;
}

std::vector<Ref<Entity>> Entity::Children() const {
    if (ChildCount() == 0) {
        return {};
    }
    std::vector<Ref<Entity>> children = family_->children.Values();
    // Puts the children in the order in which they were filed. The result is a copy, so hooks may
    // change the real list while a caller walks it.
    std::ranges::sort(children, {}, [](const Ref<Entity>& child) { return child->placeAmongSiblings_; });
    return children;
}

std::vector<Ref<Entity>> Entity::Components() const {
    std::vector<Ref<Entity>> components;
    if (!family_) {
        return components;
    }
    for (const auto& [type, component] : family_->components) {
        components.push_back(component);
    }
    return components;
}

Entity::Family& Entity::Kin() {
    // Made on first need: an entity that never had parts has no family, hence the null checks
    // elsewhere.
    if (!family_) {
        family_ = std::make_unique<Family>();
    }
    return *family_;
}

Entity* Entity::PeekComponent(const EntityType& type) const {
    if (!family_) {
        return nullptr;
    }
    for (const auto& [filedType, component] : family_->components) {
        if (filedType == &type) {
            return component.Get();
        }
    }
    return nullptr;
}

Entity* Entity::FindComponent(const EntityType& type) const {
    Entity* component = PeekComponent(type);
    if (component != nullptr) {
        // Reports the access to the event system. Internal checks use PeekComponent, which stays
        // silent.
        EventSystem::Instance().GetComponent(const_cast<Entity&>(*this), *component);
    }
    return component;
}

Ref<Entity> Entity::AddComponent(const EntityType& type, bool isFromPool) {
    // There is one component per type: the one already there is returned, and no hook runs.
    if (Entity* existing = PeekComponent(type)) {
        return existing;
    }
    // A component shares its owner's Id. It is already filed and in the domain when its awake hook
    // runs.
    const Ref<Entity> component = Spawn(type, isFromPool, Id, true);
    EventSystem::Instance().Awake<>(*component);
    EventSystem::Instance().AddComponent(*this, *component);
    return component;
}

Ref<Entity> Entity::AddComponent(const Ref<Entity>& component) {
    if (Entity* existing = PeekComponent(component->Type())) {
        return existing;
    }
    component->AttachTo(*this, true);
    EventSystem::Instance().AddComponent(*this, *component);
    return component;
}

Ref<Entity> Entity::AddChild(const Ref<Entity>& child) {
    child->AttachTo(*this, false);
    return child;
}

void Entity::RemoveComponent(const EntityType& type) {
    if (Entity* component = IsDisposed() ? nullptr : FindComponent(type)) {
        RemoveComponent(*component);
    }
}

void Entity::RemoveComponent(Entity& component) {
    // Another component of the same type is not enough; it must be the very one filed here.
    if (IsDisposed() || PeekComponent(component.Type()) != &component) {
        return;
    }
    // It leaves the list before its hooks run, but still knows its owner.
    const Ref keep(component);
    std::erase_if(family_->components, [&](const auto& entry) { return entry.second == &component; });
    component.Dispose();
}

Ref<Entity> Entity::Spawn(const EntityType& type, bool isFromPool, int64_t id, bool asComponent) {
    Ref<Entity> entity = Create(type, isFromPool);
    entity->Id = id;
    // The short way below suits only a bare entity under a parent with a domain. Otherwise
    // AttachTo passes the domain on to existing parts, or throws if there is none.
    if (domain_ == nullptr || entity->ChildCount() > 0 || entity->HasComponents()) [[unlikely]] {
        entity->AttachTo(*this, asComponent);
        return entity;
    }

    // A new entity hangs nowhere and holds nothing, so attaching it is filing it and starting its life.
    entity->FileUnder(*this, asComponent);
    entity->domain_ = domain_;
    entity->InstanceId = IdGenerater::GenerateInstanceId();
    EventSystem::Instance().RegisterSystem(*entity, true);
    return entity;
}

void Entity::AttachTo(Entity& parent, bool asComponent) {
    if (&parent == this) {
        throw std::logic_error("cant set parent self: " + ToString());
    }
    if (parent.domain_ == nullptr) {
        throw std::logic_error(
            fmt::format("cant set parent because parent domain is null: {} {}", Type().name, parent.Type().name));
    }
    if (&parent == parent_) {
        Log::Error("重复设置了Parent: {} parent: {}", Type().name, parent.Type().name);
        return;
    }
    // Filing comes first, so that the hooks SetDomain sets off find the entity in its place.
    FileUnder(parent, asComponent);
    SetDomain(*parent.domain_);
}

void Entity::FileUnder(Entity& parent, bool asComponent) {
    if (asComponent) {
        // The new parent takes its reference before the old one gives up its own, so the entity
        // stays alive during a move. A taken id throws while `parent_` still names the old parent.
        parent.Kin().components.emplace_back(type_, this);
    } else if (!parent.Kin().children.Add(Id, this)) {
        throw std::logic_error(fmt::format("{} already has a child with id {}", parent.Type().name, Id));
    }
    // Must come before `isComponent_` changes, since LeaveParent reads it to pick the list to
    // search.
    if (parent_ != nullptr) {
        LeaveParent();
    }
    parent_ = &parent;
    isComponent_ = asComponent;
    if (!asComponent) {
        // Counts up with each filing, so a child that moves here goes behind its siblings.
        placeAmongSiblings_ = ++parent.family_->filed;
    }
}

void Entity::LeaveParent() {
    Entity* parent = std::exchange(parent_, nullptr);
    // A scene made without a parent is its own, and holds no family yet.
    if (parent == nullptr || !parent->family_) {
        return;
    }
    if (isComponent_) {
        std::erase_if(parent->family_->components, [this](const auto& entry) { return entry.second == this; });
    } else {
        parent->family_->children.Remove(Id, this);
    }
}

void Entity::SetDomain(Scene& domain) {
    // A scene is its own domain and keeps it, so the walk stops there and its contents stay with
    // it.
    const bool isOwnDomain = domain_ != nullptr && static_cast<Entity*>(domain_) == this;
    if (domain_ == &domain || isOwnDomain) {
        return;
    }
    // Only the first domain brings an InstanceId and registration; moving to another keeps both.
    if (std::exchange(domain_, &domain) == nullptr) {
        InstanceId = IdGenerater::GenerateInstanceId();
        EventSystem::Instance().RegisterSystem(*this, true);
    }
    if (ChildCount() > 0 || HasComponents()) {
        for (const std::vector<Ref<Entity>>& parts : {Children(), Components()}) {
            for (const Ref<Entity>& part : parts) {
                part->SetDomain(domain);
            }
        }
    }
    // Comes after the walk, so the parts are in the domain before their owner's deserialize hook
    // runs, and the exchange lets it run once.
    if (!std::exchange(isCreated_, true)) {
        EventSystem::Instance().Deserialize(*this);
    }
}

void Entity::BecomeDomain(Scene& self, const EntityType& type, Entity* parent) {
    type_ = &type;
    isCreated_ = true;
    if (parent != nullptr) {
        FileUnder(*parent, false);
    } else {
        // A root scene is its own parent, so `parent_` is not null.
        parent_ = this;
    }
    domain_ = &self;
    EventSystem::Instance().RegisterSystem(*this, true);
}

void Entity::DisposeParts() {
    // The lists stay whole during the walk, so that a destroy hook still finds its siblings, disposed or not.
    // A hook may add to them, even a child's hook to the components that went before it, hence the further looks.
    const auto disposeAll = [](auto snapshot) {
        // Looks again as long as a pass met a part that was still alive, and stops after one that
        // found them all disposed.
        for (bool again = true; std::exchange(again, false);) {
            for (const Ref<Entity>& part : snapshot()) {
                again |= !part->IsDisposed();
                part->Dispose();
            }
        }
    };
    // A child's hook may add components after that list was cleared, so both must be empty before
    // this ends.
    while (HasComponents() || ChildCount() > 0) {
        if (HasComponents()) {
            disposeAll([this] { return Components(); });
            family_->components.clear();
        }
        if (ChildCount() > 0) {
            disposeAll([this] { return Children(); });
            family_->children = {};
        }
    }
}

void Entity::Dispose() {
    if (IsDisposed()) {
        return;
    }
    // Leaving the parent may drop the last reference, so this one keeps the entity alive to the
    // end of the method.
    Ref self(this);
    EventSystem::Instance().RegisterSystem(*this, false);
    // Marks the entity as disposed before any hook runs, so a hook that disposes it again returns
    // at once.
    InstanceId = 0;

    DisposeParts();
    EventSystem::Instance().Destroy(*this);
    // What the destroy hooks added would live on with no parent: it goes with this entity.
    DisposeParts();
    // Kept until here so that the destroy hooks can still reach their scene.
    domain_ = nullptr;
    // A parent that is being disposed clears its lists itself, and they must stay whole while it
    // walks them.
    if (parent_ != nullptr && !parent_->IsDisposed()) {
        LeaveParent();
    }
    parent_ = nullptr;
    isComponent_ = false;

    if (std::exchange(isFromPool_, false)) {
        ObjectPool::Instance().Recycle(std::move(self));
    } else {
        Engine::KeepUntilEndOfFrame(self);
    }
}

}  // namespace Drom
