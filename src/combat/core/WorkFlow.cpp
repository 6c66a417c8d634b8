/*
 * Hands control from a finished step to the next through their common source.
 */
#include "combat/core/WorkFlow.h"

namespace Fraymo {

void WorkFlow::Finish() {
    GetParent<WorkFlowSource>()->Enter(next_);
}

void WorkFlowSource::Enter(Weak<WorkFlow> step) {
    // Set before `Startup`, because a step may finish inside it and enter the next one at once.
    CurrentWorkFlow = step;
    if (step) {
        step->Startup();
    }
}

}  // namespace Fraymo
