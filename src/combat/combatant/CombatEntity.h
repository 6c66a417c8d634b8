#pragma once

#include <map>
#include <optional>

#include "combat/action/ActionPoint.h"
#include "combat/combatant/AttributeComponent.h"
#include "combat/combatant/CombatActionManageComponent.h"
#include "combat/combatant/CombatEvents.h"
#include "combat/combatant/Conditions.h"
#include "combat/combatant/HealthPoint.h"
#include "combat/status/ActionControlType.h"
#include "view/model/Bones.h"

namespace Fraymo::Combat {

using Kivo::UnitAttachType;

enum class States { None, Dragged, Idle, Seeking, Spelling, Die };

enum class AttackType { Melee = 1, Ranged = 2 };

/// A place on a model where something is shown.
struct UnitAttachTypeData {
    UnitAttachType type = UnitAttachType::None;
    Handle<GameObject> parent;  ///< Empty when the model lacks that bone.
    Vec3 localPosition{0};
};

/// One fighter: a chicken of the player's team, an opponent or a summon. A child of the `CombatContext`.
///
/// Whoever seats it fills in the model and the attributes and then equips it with the help of `CombatantSetup`.
/// What it decides to do, frame by frame, is in DecisionLoop.h.
class CombatEntity final : public Entity {
public:
    void Awake();
    /// Copies the model's pose into `Position` and `Direction`.
    void Update() override;

    // Abilities

    template <class T, class... Args>
    Ref<T> AttachAbility(Args&&... args) {
        return CreateChild<T>(std::forward<Args>(args)...);
    }

    template <class T>
    Ref<T> AttachActionAbility() {
        const Ref<T> ability = AttachAbility<T>();
        TypeActions[&kTypeTag<T>] = ability;
        return ability;
    }

    /// A new action of which this is the creator, whether or not the ability for it is enabled.
    template <class T>
    Ref<T> CreateAction() {
        return GetParent()->GetComponent<CombatActionManageComponent>()->CreateAction<T>(*this);
    }

    /// Takes the place of an earlier skill with the same id.
    template <class T = SkillAbility>
    Ref<T> AttachSkill(const Ref<SkillConfigObject>& config) {
        const Ref<T> skill = AttachAbility<T>(config);
        OnSkillAdd(*skill);
        return skill;
    }

    /// Publishes `AddStatusEvent`. The caller activates the status.
    template <class T = StatusAbility>
    Ref<T> AttachStatus(const Ref<StatusConfigObject>& config) {
        const Ref<T> status = AttachAbility<T>(config);
        OnStatusAdd(*status);
        return status;
    }

    /// Forgets a status that is ending, and publishes `RemoveStatusEvent`.
    void OnStatusRemove(StatusAbility& status);

    bool HasStatus(std::string_view id) const { return TypeIdStatuses.contains(id); }
    /// Whether it holds any status of the same class as that one.
    bool HasStatus(const StatusAbility& sameKind) const;
    /// The oldest status of that ID. Throws when there is none.
    StatusAbility& GetStatus(std::string_view id) const;
    /// The oldest status of that ID that is a `T`; a child status never is more than a plain one. Empty without one.
    template <class T>
    Ptr<T> FindStatus(std::string_view id) const {
        for (const auto& status : TypeIdStatuses.GetOrDefault(id)) {
            if (T* match = dynamic_cast<T*>(status.Get())) {
                return match;
            }
        }
        return nullptr;
    }

    bool HasSkill(int id) const { return IdSkills.contains(id); }
    /// Throws when there is none.
    SkillAbility& GetSkillAbility(int id) const;

    /// Files the skill under a key and activates it.
    void BindSkillInput(SkillAbility& skill, int key);

    // Action points and conditions

    ListenerHandle ListenActionPoint(ActionPointType type, ActionListener listener);
    static void UnListenActionPoint(const ListenerHandle& listener) { listener->Remove(); }
    void TriggerActionPoint(ActionPointType type, ActionExecution& action);

    ListenerHandle ListenerCondition(ConditionType type, std::function<void()> callback, const std::string& param);
    static void UnListenCondition(const ListenerHandle& listener) { listener->Remove(); }

    // Health

    AttributeComponent& Attributes() const { return *GetComponent<AttributeComponent>(); }
    /// Takes the maximum from the attribute and fills the health.
    void RefillHealth();

    void ReceiveDamage(const DamageAction& action);
    /// Loses health without any action point; publishes `BattleUnitLoseBlood`.
    void ReceiveDamage(int damage);
    void ReceiveCure(const CureAction& action);

    bool CheckDead() const { return CurrentHealth.Value <= 0; }
    /// The one road to death. When the health has run out and the combatant is not dead yet, calls off the casts it
    /// has not begun (those winding up, and one that holds its place), publishes `DeadEvent` on it and then tells the
    /// context. What runs already runs on, and what its death sets off is cast after.
    void DieIfOutOfHealth();

    // State

    bool IsDie() const { return State == States::Die; }
    bool IsMonster() const { return !IsHero; }
    bool IsSpelling() const { return CurrentSkillExecution != nullptr; }
    /// Has a cast that is still waiting out its time before it takes effect.
    bool IsWindingUp() const;

    bool Abilityable() const { return IsFreeOf(Combat::ActionControlType::SkillForbid); }
    bool Attackable() const { return IsFreeOf(Combat::ActionControlType::AttackForbid); }
    bool Moveable() const { return IsFreeOf(Combat::ActionControlType::MoveForbid); }

    /// Milliseconds between two basic attacks.
    float CoolDown() const { return Attributes().AttackSpeed().Value; }

    bool CanBeTarget() const;
    bool CanDieImmediateDestory() const;

    /// Drops the chosen skill and stops walking.
    void Reset();
    /// Drops what it is doing, to decide anew. The dead stay dead.
    void Idle();
    /// Marks it dead and hides the model, unless that is to fly off the field.
    void Die();
    /// The reaction to being hit: one that is on its way somewhere decides anew.
    void Damage();

    // Body

    Vec3 ModelPosition() const { return ModelObject->Position(); }
    Vec3 LocalScale() const { return ModelObject->LocalScale(); }
    Vec3 Forward() const { return ModelObject->Forward(); }

    /// Of the path agent, before the model's scale.
    float Radius() const;
    void SetRadius(float radius);

    /// Whether the gap between the two bodies is at most `range`.
    bool IsWithinReach(const CombatEntity& other, float range) const;
    /// Of the chosen skill or else of the basic attack. True without a target.
    bool IsTargetInRange() const;

    void MoveToTarget();
    void MoveStop();
    void LookAtTarget();

    /// Empty for a type that names no place on a model.
    std::optional<UnitAttachTypeData> AttachTypeData(UnitAttachType type);

    /// A looping animation becomes the base state; another plays once.
    void PlayAnim(const std::string& name, bool loop);
    void SwitchAnim();

    // Seats

    /// Both throw for an empty seat.
    Ref<CombatEntity> GetEnemy(int seat) const;
    Ref<CombatEntity> GetTeammate(int seat) const;

    // Set by whoever seats it

    Handle<GameObject> ModelObject;
    Weak<Drom::Scene> DomainScene;
    int64_t UnitId = 0;
    int SeatNumber = 0;
    bool IsHero = false;
    bool IsSummoned = false;
    int Type = 0;  ///< The skeleton type.
    int Side = 1;  ///< The edge of its footprint in grid cells.
    Combat::AttackType AttackType = Combat::AttackType::Melee;
    int AttackId = 0;
    int MoveActionId = 0;  ///< 0 runs; anything else walks.
    int JumpToTime = 0;    ///< Milliseconds.

    // The fight

    States State = States::None;
    HealthPoint CurrentHealth;
    Vec3 Position{0};
    float Direction = 0;  ///< Yaw in degrees.
    Combat::ActionControlType ActionControlType = Combat::ActionControlType::None;
    Weak<CombatEntity> Target;
    int CurSkillId = 0;                   ///< 0 is the basic attack.
    std::optional<double> LastSpellTime;  ///< The game time of the last basic attack.
    Weak<SkillExecution> CurrentSkillExecution;

    // Its children

    OrderedMap<const TypeTag*, Weak<AbilityEntity>> TypeActions;
    OrderedMap<int, Weak<SkillAbility>> IdSkills;
    OrderedMap<int, Weak<SkillAbility>> InputSkills;  ///< By key.
    OrderedMap<std::string, std::vector<Weak<StatusAbility>>> TypeIdStatuses;

    Weak<Combat::SpellActionAbility> SpellActionAbility;
    Weak<Combat::MotionActionAbility> MotionActionAbility;
    Weak<Combat::DamageActionAbility> DamageActionAbility;
    Weak<Combat::CureActionAbility> CureActionAbility;
    Weak<Combat::AttackActionAbility> AttackActionAbility;
    Weak<Combat::AssignEffectActionAbility> AssignEffectActionAbility;
    Weak<Combat::JumpToActionAbility> JumpToActionAbility;
    Weak<Combat::AttackAbility> AttackAbility;
    Weak<Combat::KnockbackActionAbility> KnockbackActionAbility;
    Weak<Combat::JumpActionAbility> JumpActionAbility;
    Weak<Combat::RushActionAbility> RushActionAbility;
    Weak<Combat::FlyActionAbility> FlyActionAbility;
    Weak<Combat::HitFlyActionAbility> HitFlyActionAbility;

private:
    void OnDestroy() override;

    void OnSkillAdd(SkillAbility& skill);
    void OnStatusAdd(StatusAbility& status);
    void CallOffCasts();
    bool IsFreeOf(Combat::ActionControlType control) const { return !IsDie() && !Has(ActionControlType, control); }

    std::map<UnitAttachType, UnitAttachTypeData> attachs_;
};

/// It exists and is not dead.
template <class Pointer>
bool IsAlive(const Pointer& combatant) {
    return combatant != nullptr && !combatant->IsDie();
}

}  // namespace Fraymo::Combat
