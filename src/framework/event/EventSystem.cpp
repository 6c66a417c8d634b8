/*
 * Keeps the hooks and handlers by type index, and drives entities and events through them. Add
 * turns the flat lists of a TypeList into tables, from which typeTicks_ is derived. JoinPasses
 * puts an entity's ticks into the three queues, and RunPass then walks one queue, running live
 * visits and dropping ended ones. Publishing does not touch the queues: StartAll starts the
 * handlers at once and gathers the tasks still running. Add has to come first, since an entity
 * type or payload type outside the tables has nothing to run.
 */
#include "framework/event/EventSystem.h"

#include "framework/entity/Scene.h"
#include "framework/task/DromTaskHelper.h"

namespace Drom {
namespace {

template <class T>
T& GrowTo(std::vector<T>& table, size_t index) {
    // The max keeps the table from shrinking: with 3 rows, index 5 makes it 6, while index 1
    // leaves it at 3. The returned reference lasts only until the next growth.
    table.resize(std::max(table.size(), index + 1));
    return table[index];
}

// Takes the tasks by value so that they live in the coroutine's frame for as long as it waits.
DromTask<> WaitForHandlers(std::vector<DromTask<>> handlers) {
    co_await DromTaskHelper::WaitAll(std::move(handlers));
}

}  // namespace

EventSystem& EventSystem::Create() {
    instance_ = new EventSystem;
    return *instance_;
}

void EventSystem::Dispose() {
    delete std::exchange(instance_, nullptr);
}

void EventSystem::Add(const TypeList& types) {
    typeSystems_.clear();
    for (const Hook& hook : types.hooks) {
        GrowTo(typeSystems_, hook.entityType)[static_cast<size_t>(hook.kind)].push_back(hook);
    }
    // Sized like typeSystems_, so one entity type index fits both tables.
    typeTicks_.assign(typeSystems_.size(), {});
    for (size_t type = 0; type < typeSystems_.size(); ++type) {
        for (const auto& [kind, queue] :
             {std::pair(HookKind::Load, &EventSystem::loaders_), std::pair(HookKind::Update, &EventSystem::updates_),
              std::pair(HookKind::LateUpdate, &EventSystem::lateUpdates_)}) {
            for (const Hook& hook : typeSystems_[type][static_cast<size_t>(kind)]) {
                // Hooks of these three kinds take no extra arguments, so the cast gives back the
                // type that the function had before Bind erased it.
                typeTicks_[type].push_back({queue, reinterpret_cast<void (*)(Entity&)>(hook.run)});
            }
        }
    }
    allEvents_.clear();
    for (const EventHandler& handler : types.handlers) {
        GrowTo(allEvents_, handler.payloadType).push_back(handler);
    }
    instances_ = types.instances;
    types.RegisterComponents();
}

DromTask<> EventSystem::StartAll(std::span<const EventHandler> handlers, const void* event) {
    std::vector<DromTask<>> waiting;
    for (const EventHandler& handler : handlers) {
        // A task that is already complete is dropped here, so an event whose handlers all finish
        // at once needs no waiting coroutine.
        if (DromTask<> task = handler.start(event); !task.IsCompleted()) {
            waiting.push_back(std::move(task));
        }
    }
    return waiting.empty() ? DromTask<>::CompletedTask() : WaitForHandlers(std::move(waiting));
}

void EventSystem::ThrowAlreadyRegistered(int64_t instanceId) {
    throw std::logic_error(fmt::format("instance id {} is already registered", instanceId));
}

void EventSystem::JoinPasses(Entity& entity, const std::vector<Tick>& ticks) {
    for (const auto& [queue, run] : ticks) {
        (this->*queue).push_back({entity, entity.InstanceId, run});
    }
}

Ref<Entity> EventSystem::Get(int64_t instanceId) const {
    return allEntities_.Find(instanceId);
}

void EventSystem::AddComponent(Entity& owner, Entity& component) const {
    // Ref<Entity> is spelled out because Run compares signatures exactly, and the hook was bound
    // with that argument type.
    Run<Ref<Entity>>(HooksOf(owner, HookKind::AddComponent), owner, component);
}

void EventSystem::GetComponent(Entity& owner, Entity& component) const {
    Run<Ref<Entity>>(HooksOf(owner, HookKind::GetComponent), owner, component);
}

void EventSystem::RunPass(std::vector<Visit>& queue) {
    // A visit belongs to one life of the entity: recorded with id 7, it is over as soon as the
    // entity carries another id.
    const auto isOver = [](const Visit& visit) { return visit.entity.Get()->InstanceId != visit.instanceId; };
    bool anyOver = false;

    // By index, because a hook that creates an entity grows the queue.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (const Visit& visit = queue[i]; isOver(visit)) {
            anyOver = true;
        } else {
            // The hook may reallocate the queue and leave visit dangling, so nothing reads visit
            // once the hook has started.
            Engine::Guarded([&] { visit.run(*visit.entity.Get()); });
        }
    }
    if (anyOver) {
        // Erasing waits until the loop is done because it shifts the indices. It keeps the order
        // of the remaining visits.
        std::erase_if(queue, isOver);
    }
}

std::string EventSystem::ToString() const {
    std::vector<Entity*> entities = allEntities_.Values();
    std::ranges::sort(entities, {}, &Entity::InstanceId);

    std::set<std::string_view> noParent;
    std::set<std::string_view> noDomain;
    OrderedMap<std::string_view, int> counts;
    for (const Entity* entity : entities) {
        const std::string_view name = entity->Type().name;
        if (!entity->Parent()) {
            noParent.insert(name);
        }
        if (!entity->DomainScene()) {
            noDomain.insert(name);
        }
        ++counts[name];
    }

    std::string text = "not set parent type: \n";
    for (const std::string_view name : noParent) {
        text += fmt::format("\t{}\n", name);
    }
    text += "not set domain type: \n";
    for (const std::string_view name : noDomain) {
        text += fmt::format("\t{}\n", name);
    }
    text += "Entity Count: \n";
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [name, count] : counts) {
        // Classes with a single entity are left out: counts of 3 and 1 print one line.
        if (count > 1) {
            text += fmt::format("\t{}: {}\n", name, count);
        }
    }
    return text;
}

}  // namespace Drom
