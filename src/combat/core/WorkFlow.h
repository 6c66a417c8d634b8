#pragma once

#include "combat/core/Entity.h"

namespace Fraymo {

/// One step of a chain. It is a child of the chain's source, and starts the next step when it finishes.
class WorkFlow : public Entity {
public:
    /// Makes a new `T` the step after this one.
    template <std::derived_from<WorkFlow> T>
    T& ToEnter() {
        const Ref<T> step = GetParent()->CreateChild<T>();
        next_ = step;
        return *step;
    }

    /// Does the step's work, and calls `Finish` now or later.
    virtual void Startup() = 0;
    void Finish();

private:
    Weak<WorkFlow> next_;
};

/// Owns a chain of steps: `source.ToEnter<Deal>().ToEnter<Play>().ToEnter<WorkRestartFlow>()`.
class WorkFlowSource final : public Entity {
public:
    /// Makes a new `T` the first step.
    template <std::derived_from<WorkFlow> T>
    T& ToEnter() {
        const Ref<T> step = CreateChild<T>();
        first_ = step;
        return *step;
    }

    void Startup() { Enter(first_); }

    /// Starts that step; none ends the run.
    void Enter(Weak<WorkFlow> step);

    Weak<WorkFlow> CurrentWorkFlow;  ///< Empty before the start and after the end.

private:
    Weak<WorkFlow> first_;
};

/// Ends the run.
class WorkEndFlow final : public WorkFlow {
public:
    void Startup() override { GetParent<WorkFlowSource>()->Enter(nullptr); }
};

/// Goes back to the first step. Some step of such a chain has to take time.
class WorkRestartFlow final : public WorkFlow {
public:
    void Startup() override { GetParent<WorkFlowSource>()->Startup(); }
};

}  // namespace Fraymo
