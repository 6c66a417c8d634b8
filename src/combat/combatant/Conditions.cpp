/*
 * Calls a callback when something happens to a combatant, such as a critical attack, its death or
 * a spell without damage. `AddListener` creates a condition as a child of the unit, and the
 * condition subscribes to action points or events in its `Awake`. The caller gets a handle, and
 * removing it destroys the condition.
 */
#include "combat/combatant/Conditions.h"

#include "combat/action/DamageAction.h"
#include "combat/combatant/CombatEntity.h"
#include "combat/core/NumberText.h"

namespace Fraymo::Combat {
namespace {

using Callback = std::function<void()>;

class ConditionEntity : public OwnedEntity {
protected:
    // Uses the owner at once, so the condition must already have its parent when `Awake` runs.
    void Watch(ActionPointType point, ActionListener listener) {
        Own(OwnerEntity()->ListenActionPoint(point, std::move(listener)));
    }
};

class WhenAttackCritCondition final : public ConditionEntity {
public:
    void Awake(const Callback& callback) {
        Watch(ActionPointType::PostCauseDamage, [callback](ActionExecution& action) {
            const auto& hit = dynamic_cast<DamageAction&>(action);
            // Only basic attacks count; a critical hit from another source is passed over.
            if (hit.DamageSource == DamageSource::Attack && hit.IsCritical) {
                callback();
            }
        });
    }
};

class WhenTargetHPPctLowerCondition final : public ConditionEntity {
public:
    void Awake(const Callback& callback, const std::string& param) {
        constexpr float kDefaultTargetHPPct = 0.2f;
        // The default is the fallback for a parameter that gives no number.
        const float targetHPPct = NumberOr(param, kDefaultTargetHPPct);
        Watch(ActionPointType::PreGiveAttack, [callback, targetHPPct](ActionExecution& action) {
            // Strictly lower: with a parameter of "0.5", a target at exactly 0.5 does not set it
            // off, but one at 0.49 does. It is checked before every attack and can fire
            // repeatedly.
            if (action.Target->CurrentHealth.Percent() < targetHPPct) {
                callback();
            }
        });
    }
};

class WhenIsDieCondition final : public ConditionEntity {
public:
    void Awake(const Callback& callback) {
        // The event arrives when `State` is already `Die` but the context has not been told, so
        // the callback runs in between.
        Own(OwnerEntity()->Subscribe<DeadEvent>([callback](const DeadEvent&) { callback(); }));
    }
};

// Counts time in steps of 100 ms and starts over whenever damage is received. With a parameter of
// "3" about thirty steps must pass undisturbed; a hit after 2 seconds means the callback comes
// about 5 seconds after the start.
class WhenInTimeNoDamageCondition final : public ConditionEntity {
public:
    void Awake(const Callback& callback, const std::string& param) {
        // The timer must exist before the two lines below, since the listener and the loop both
        // use it unchecked.
        noDamageTimer_.emplace(static_cast<float>(ParseNumber(param)));
        Watch(ActionPointType::PostReceiveDamage, [this](ActionExecution&) { noDamageTimer_->Reset(); });
        StartListen(callback).Coroutine();
    }

private:
    static constexpr int kStepMs = 100;

    // Takes the callback by value because the coroutine outlives the call to `Awake`; a reference
    // could dangle after the first wait.
    DromTask<> StartListen(Callback callback) {
        while (co_await Wait(kStepMs)) {
            noDamageTimer_->UpdateAsFinish(ToSeconds(kStepMs), callback);
        }
    }

    std::optional<GameTimer> noDamageTimer_;
};

class ConditionListener final : public Listener {
public:
    explicit ConditionListener(const Ref<Entity>& condition) : condition_(condition) {}

    void Remove() override {
        Listener::Remove();
        // The condition may have gone before the handle, for instance along with its unit; then
        // there is nothing left to destroy.
        if (condition_) {
            Entity::Destroy(*condition_);
        }
    }

private:
    Weak<Entity> condition_;
};

Ref<Entity> CreateCondition(CombatEntity& unit, ConditionType type, const Callback& callback,
                            const std::string& param) {
    switch (type) {
        case ConditionType::WhenInTimeNoDamage:
            return unit.CreateChild<WhenInTimeNoDamageCondition>(callback, param);
        case ConditionType::WhenTargetHPPctLower:
            return unit.CreateChild<WhenTargetHPPctLowerCondition>(callback, param);
        case ConditionType::WhenIsDie:
            return unit.CreateChild<WhenIsDieCondition>(callback);
        case ConditionType::WhenAttackCrit:
            return unit.CreateChild<WhenAttackCritCondition>(callback);
        case ConditionType::WhenHPLower:
        case ConditionType::WhenHPPctLower:
            break;
    }
    return nullptr;
}

}  // namespace

// The parameter has no name because only its type matters, to select this overload. A new
// condition type needs a row here as well as a case in `CreateCondition`.
Engine::EnumTable<ConditionType> EnumNames(ConditionType) {
    using enum ConditionType;
    return {{"WhenInTimeNoDamage", WhenInTimeNoDamage},
            {"WhenHPLower", WhenHPLower},
            {"WhenHPPctLower", WhenHPPctLower},
            {"WhenTargetHPPctLower", WhenTargetHPPctLower},
            {"WhenIsDie", WhenIsDie},
            {"WhenAttackCrit", WhenAttackCrit}};
}

ListenerHandle ConditionManageComponent::AddListener(ConditionType type, std::function<void()> callback,
                                                     const std::string& param) {
    // The condition belongs to the unit as its child; the handle only points to it.
    return MakeRef<ConditionListener>(CreateCondition(*OwnerEntity(), type, callback, param));
}

}  // namespace Fraymo::Combat
