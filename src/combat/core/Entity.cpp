/*
 * Runs the life of entities, from registration under a parent to teardown, along with their
 * components, events and waits. `Destroy` marks the entity as dying before any of its hooks run,
 * then `Dispose` takes down listeners, children, the parent link and components in that order.
 * `InstanceId` drops to 0 only after the components are gone, so until then the entity does not
 * yet count as disposed, while `dying_` already turns away new waits and owned listeners.
 */
#include "combat/core/Entity.h"

#include "combat/core/EntityComponents.h"
#include "combat/core/MasterEntity.h"
#include "framework/timer/TimerComponent.h"

namespace Fraymo {
namespace {

// The component counts as disposed only after its `OnDestroy` has run.
void Retire(Component& component) {
    Engine::Guarded([&] { component.OnDestroy(); });
    component.Dispose();
}

}  // namespace

void Component::Dispose() {
    if (Entity::EnableLog) {
        Log::Debug("{}->Dispose", type_->name);
    }
    disposed_ = true;
    Engine::KeepUntilEndOfFrame(this);
}

Entity& Entity::Master() {
    return *MasterEntity::Instance;
}

void Entity::Register(Entity& entity, const TypeTag& type, Entity& parent) {
    // Checked first, so that a refused creation leaves no trace in the master's lists.
    if (parent.IsDisposed()) {
        throw std::logic_error(fmt::format("cannot create a {} under a destroyed {}", type.name, parent.type_->name));
    }

    entity.type_ = &type;
    // Must precede `AddComponent`: with an `InstanceId` of 0 the entity counts as destroyed and
    // `Attach` throws.
    entity.Id = entity.InstanceId = IdFactory::NewInstanceId();
    MasterEntity::Instance->Entities[&type].emplace_back(entity);
    // Added before the entity joins its parent, whose `OnAddChildAction` looks for the child's
    // mirror.
    entity.AddComponent<GameObjectComponent>();
    if (EnableLog && &parent == &Master()) {
        Log::Debug("Entity->Create, {}={}", type.name, entity.InstanceId);
    } else if (EnableLog) {
        Log::Debug("Entity->CreateWithParent, {}, {}={}", parent.type_->name, type.name, entity.InstanceId);
    }
    parent.AddChild(entity);
}

void Entity::Destroy(Entity& entity) {
    // A repeated call, even one from within `OnDestroy`, ends here.
    if (std::exchange(entity.dying_, true)) {
        return;
    }
    // The parent's list may hold the last reference, and `Dispose` removes the entity from it.
    Engine::KeepUntilEndOfFrame(entity);
    Engine::Guarded([&] { entity.OnDestroy(); });
    entity.Dispose();
}

void Entity::Dispose() {
    if (EnableLog) {
        Log::Debug("{}->Dispose", type_->name);
    }
    for (const ListenerHandle& listener : std::exchange(ownListeners_, {})) {
        listener->Remove();
    }
    // Walks a copy, because each destroyed child erases itself from the live list.
    for (std::vector<Ref<Entity>> children = GetChildren(); !children.empty(); children.pop_back()) {
        Destroy(*children.back());
    }
    SetParent(nullptr);

    // Also a copy, so an `OnDestroy` that adds or removes components cannot upset the loop. Until
    // the `clear` below, components can still find one another through `GetComponent`.
    for (const auto& [type, component] : OrderedMap(components_)) {
        Retire(*component);
    }
    components_.clear();
    InstanceId = 0;
    if (MasterEntity::Instance) {
        std::erase(MasterEntity::Instance->Entities[type_], this);
    }

    // Last, because the waiting coroutines resume inside this call.
    if (waits_) {
        waits_->Cancel();
    }
}

void Entity::SetName(std::string name) {
    name_ = std::move(name);
    if (OnNameChangedAction) {
        OnNameChangedAction(name_);
    }
}

void Entity::AddChild(Entity& child) {
    GetOrAddComponent<ChildrenComponent>().Children.emplace_back(child);
    child.parent_ = this;
    child.OnSetParent(*this);
    if (OnAddChildAction) {
        OnAddChildAction(child);
    }
}

void Entity::RemoveChild(Entity& child) {
    // Erasing the list entry could free the child, which is still needed below.
    const Ref<Entity> keepAlive(child);
    std::erase(GetComponent<ChildrenComponent>()->Children, keepAlive);
    child.parent_ = Master();
    child.OnSetParent(Master());
    if (OnRemoveChildAction) {
        OnRemoveChildAction(child);
    }
}

void Entity::SetParent(Entity* parent) {
    if (parent_) {
        parent_->RemoveChild(*this);
    }
    if (parent != nullptr) {
        parent->AddChild(*this);
    }
}

std::vector<Ref<Entity>> Entity::GetChildren() const {
    const auto children = GetComponent<ChildrenComponent>();
    return children ? children->Children : std::vector<Ref<Entity>>();
}

std::vector<Ref<Entity>> Entity::ChildrenOfType(const TypeTag& type) const {
    std::vector<Ref<Entity>> children = GetChildren();
    std::erase_if(children, [&](const Ref<Entity>& child) { return child->type_ != &type; });
    return children;
}

void Entity::Attach(Component& component, const TypeTag& type) {
    if (IsDisposed()) {
        throw std::logic_error(fmt::format("cannot add a {} to a destroyed {}", type.name, type_->name));
    }
    if (!components_.emplace(&type, component).second) {
        throw std::logic_error(fmt::format("{} already has a {}", type_->name, type.name));
    }

    // Set only after the insertion succeeded, so a rejected duplicate is never tied to this
    // entity.
    component.entity_ = this;
    component.type_ = &type;
    MasterEntity::Instance->AllComponents.emplace_back(component);
    if (EnableLog) {
        Log::Debug("{}->AddComponent, {}", type_->name, type.name);
    }
}

void Entity::Detach(const TypeTag& type) {
    // Keeps the component alive past the `erase`, for the callback that runs last.
    const Ref<Component> component = components_.at(&type);
    Retire(*component);
    components_.erase(&type);
    if (OnRemoveComponentAction) {
        OnRemoveComponentAction(*component);
    }
}

// Matches the exact class only: handlers of a base event do not hear a derived one. Without
// subscribers nothing happens.
void Entity::Dispatch(const TypeTag& type, const void* event) const {
    if (const auto events = GetComponent<EventComponent>(); events && events->Event2ActionLists.contains(&type)) {
        events->Event2ActionLists.at(&type).CallOldestFirst(event);
    }
}

ListenerHandle Entity::Listen(const TypeTag& type, std::function<void(const void*)> handler) {
    return GetOrAddComponent<EventComponent>().Event2ActionLists[&type].Add(std::move(handler));
}

void Entity::Own(ListenerHandle listener) {
    // The list may already have been emptied by `Dispose`, so a late listener would never be
    // removed.
    if (dying_) {
        listener->Remove();
        return;
    }
    ownListeners_.push_back(std::move(listener));
}

DromTask<bool> Entity::Wait(int64_t milliseconds) {
    if (dying_) {
        co_return false;
    }
    // One token serves all waits of this entity, so a single `Cancel` in `Dispose` ends them
    // together.
    if (!waits_) {
        waits_ = MakeRef<Drom::DromCancellationToken>();
    }
    // The second check covers a wait that runs out normally after destruction has begun but before
    // the token is cancelled.
    co_return co_await Drom::TimerComponent::Instance->WaitAsync(milliseconds, waits_) && !dying_;
}

}  // namespace Fraymo
