#pragma once

#include "combat/action/ActionExecution.h"

// Every combatant can create these, though a real-time fight has no use for them.

namespace Fraymo::Combat {

class MotionAction final : public ActionExecution {
public:
    int MotionType = 0;
};

class MotionActionAbility final : public ActionAbility<MotionAction> {};

/// A turn's hop to the target, which takes the creator's `JumpToTime`, and the attack after it.
class JumpToAction final : public ActionExecution {
public:
    DromTask<> ApplyJumpTo();
};

class JumpToActionAbility final : public ActionAbility<JumpToAction> {};

}  // namespace Fraymo::Combat
