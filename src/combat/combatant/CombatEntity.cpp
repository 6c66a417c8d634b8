/*
 * Carries a fighter through the battle: it sets up the components and abilities, files skills and
 * statuses by id, keeps health, and answers whether a target is in reach. Losing health and dying
 * are separate steps: the `ReceiveDamage` methods only lower `CurrentHealth`, and death follows
 * when `DieIfOutOfHealth` is called. `State`, `Target` and `CurSkillId` are the shared state:
 * range checks read the last two, and `Idle` drops the chosen skill and the approach so that a new
 * decision can be made. Skills and statuses are children of the combatant, and the maps point to
 * them weakly.
 */
#include "combat/combatant/CombatEntity.h"

#include <glm/gtx/norm.hpp>

#include "combat/action/AssignEffectAction.h"
#include "combat/action/AttackAction.h"
#include "combat/action/CureAction.h"
#include "combat/action/DamageAction.h"
#include "combat/combatant/AnimComponent.h"
#include "combat/combatant/CombatContext.h"
#include "combat/combatant/CombatEntityUtility.h"
#include "combat/core/Rounding.h"
#include "combat/movement/Fly.h"
#include "combat/movement/HitFly.h"
#include "combat/movement/Jump.h"
#include "combat/movement/Knockback.h"
#include "combat/movement/MotionActions.h"
#include "combat/movement/MoveComponent.h"
#include "combat/movement/ReadyAttackComponent.h"
#include "combat/movement/Rush.h"
#include "combat/skill/SkillAbility.h"
#include "combat/skill/SkillExecution.h"
#include "combat/skill/SpellAction.h"
#include "combat/status/StatusAbility.h"
#include "framework/Game.h"

namespace Fraymo::Combat {

// The cast gives null for a parent of another class, so moving under such a parent clears the
// former owner.
void OwnedEntity::OnSetParent(Entity& parent) {
    owner_ = dynamic_cast<CombatEntity*>(&parent);
}

void CombatEntity::Awake() {
    AddComponent<AttributeComponent>();
    AddComponent<ActionPointManageComponent>();
    AddComponent<ConditionManageComponent>();
    AddComponent<UpdateComponent>();
    // Reads the attribute component added above, so it cannot move before it. The maximum is taken
    // from the attributes as they stand at this moment.
    RefillHealth();

    // Each ability class is deduced from the member that will point to it, so a new ability needs
    // only its member in the list. They are created from left to right and also filed in
    // `TypeActions`.
    const auto attach = [this]<class... T>(Weak<T>&... abilities) { ((abilities = AttachActionAbility<T>()), ...); };
    attach(SpellActionAbility, MotionActionAbility, DamageActionAbility, CureActionAbility, AttackActionAbility,
           AssignEffectActionAbility, JumpToActionAbility);
    // Attached without `AttachActionAbility`, so this one has no entry in `TypeActions`.
    AttackAbility = AttachAbility<Combat::AttackAbility>();
    attach(KnockbackActionAbility, JumpActionAbility, RushActionAbility, FlyActionAbility, HitFlyActionAbility);
}

void CombatEntity::OnDestroy() {
    // Whatever still points here, such as a health bar, finds it out of the fight.
    State = States::Die;
    // From here on `HasSkill` and `HasStatus` by ID answer false, even for someone who still holds
    // a pointer to this combatant.
    IdSkills.clear();
    TypeIdStatuses.clear();
}

void CombatEntity::Update() {
    // Without a model the last known pose stays in place.
    if (ModelObject) {
        Position = ModelPosition();
        Direction = Engine::ToEuler(ModelObject->LocalRotation()).y;
    }
}

void CombatEntity::OnSkillAdd(SkillAbility& skill) {
    // Replaces only the entry. An earlier skill with the same id is not destroyed here, but
    // lookups by id no longer find it.
    IdSkills[skill.SkillConfig->Id] = skill;
}

void CombatEntity::OnStatusAdd(StatusAbility& status) {
    // Added at the back, which keeps the list in order of age; `GetStatus` relies on that when it
    // takes the front.
    TypeIdStatuses[status.StatusConfigObject->ID].emplace_back(status);
    Publish(AddStatusEvent{{this, status, status.Id}});
}

// With two statuses of one ID, ending the first leaves the key with one entry, and `HasStatus`
// stays true. Ending the second removes the key: `HasStatus` only looks for the key and
// `GetStatus` takes the front unchecked, so an empty list must not stay behind.
void CombatEntity::OnStatusRemove(StatusAbility& status) {
    const std::string& id = status.StatusConfigObject->ID;
    std::erase(TypeIdStatuses[id], &status);
    if (TypeIdStatuses[id].empty()) {
        TypeIdStatuses.erase(id);
    }
    Publish(RemoveStatusEvent{{this, status, status.Id}});
}

bool CombatEntity::HasStatus(const StatusAbility& sameKind) const {
    // Compares the exact class, so a status of a derived class does not match. It searches the
    // children rather than the map by ID.
    return std::ranges::any_of(GetChildren(),
                               [&](const Ref<Entity>& child) { return &child->ExactType() == &sameKind.ExactType(); });
}

StatusAbility& CombatEntity::GetStatus(std::string_view id) const {
    return *TypeIdStatuses.at(id).front();
}

SkillAbility& CombatEntity::GetSkillAbility(int id) const {
    return *IdSkills.at(id);
}

void CombatEntity::BindSkillInput(SkillAbility& skill, int key) {
    InputSkills[key] = skill;
    skill.TryActivateAbility();
}

ListenerHandle CombatEntity::ListenActionPoint(ActionPointType type, ActionListener listener) {
    return GetComponent<ActionPointManageComponent>()->AddListener(type, std::move(listener));
}

void CombatEntity::TriggerActionPoint(ActionPointType type, ActionExecution& action) {
    if (const auto points = GetComponent<ActionPointManageComponent>()) {
        points->TriggerActionPoint(type, action);
    }
}

ListenerHandle CombatEntity::ListenerCondition(ConditionType type, std::function<void()> callback,
                                               const std::string& param) {
    return GetComponent<ConditionManageComponent>()->AddListener(type, std::move(callback), param);
}

void CombatEntity::RefillHealth() {
    CurrentHealth.SetMaxValue(ToInt(Attributes().HealthPoint().Value));
    CurrentHealth.Reset();
}

void CombatEntity::ReceiveDamage(const DamageAction& action) {
    CurrentHealth.Minus(action.DamageValue);
}

void CombatEntity::ReceiveDamage(int damage) {
    CurrentHealth.Minus(damage);
    // Carries the damage asked for, not the health really lost: 50 damage to a combatant with 30
    // left is published as 50.
    Drom::Game::EventSystem().Publish(Kivo::Events::BattleUnitLoseBlood{DomainScene, this, damage});
}

void CombatEntity::ReceiveCure(const CureAction& action) {
    CurrentHealth.Add(action.CureValue);
}

// May be called after any loss of health: it does nothing while some is left, and nothing again
// once `State` is `Die`.
void CombatEntity::DieIfOutOfHealth() {
    if (CheckDead() && !IsDie()) {
        // Dead before anyone reacts, so that a reaction cannot kill it a second time.
        State = States::Die;
        // Comes before the event, so that a cast which a listener starts in answer to the death is
        // not called off with the rest.
        CallOffCasts();
        Publish(DeadEvent{});
        CombatContext::Instance->OnCombatEntityDead(*this);
    }
}

bool CombatEntity::IsWindingUp() const {
    return std::ranges::any_of(GetTypeChildren<SpellAction>(), [](const Ref<Entity>& cast) {
        return static_cast<const SpellAction&>(*cast).IsWindingUp();
    });
}

void CombatEntity::CallOffCasts() {
    for (const Ref<Entity>& child : GetTypeChildren<SpellAction>()) {
        if (auto& cast = static_cast<SpellAction&>(*child); cast.IsWindingUp()) {
            cast.CallOff();
        }
    }
    // A skill that is already executing but not held is left to run to its end.
    if (IsSpelling() && CurrentSkillExecution->IsHeld()) {
        Destroy(*CurrentSkillExecution);
    }
}

bool CombatEntity::CanBeTarget() const {
    return !IsDie() && !HasStatus(StatusAbilityType::Invisible) && !HasStatus(StatusAbilityType::Crit) &&
           !HasStatus(StatusAbilityType::Invincible);
}

bool CombatEntity::CanDieImmediateDestory() const {
    return !HasStatus(StatusAbilityType::DieFly);
}

void CombatEntity::Reset() {
    CurSkillId = 0;
    if (const auto approach = GetComponent<ReadyAttackComponent>()) {
        approach->Exit();
    }
}

void CombatEntity::Idle() {
    // Without this check a dead combatant would turn idle, and with its health still at 0
    // `DieIfOutOfHealth` would let it die a second time.
    if (!IsDie()) {
        State = States::Idle;
        Reset();
    }
}

// Publishes nothing and calls off no casts; `DieIfOutOfHealth` is the method that does both.
void CombatEntity::Die() {
    State = States::Die;
    if (ModelObject && CanDieImmediateDestory()) {
        ModelObject->SetActive(false);
    }
}

void CombatEntity::Damage() {
    const auto move = GetComponent<MoveComponent>();
    // One that stands still or casts without moving is not disturbed and keeps its chosen skill.
    if (State == States::Seeking || (move && move->IsMoving())) {
        Idle();
    }
}

float CombatEntity::Radius() const {
    return GetComponent<MoveComponent>()->Agent().radius;
}

void CombatEntity::SetRadius(float radius) {
    GetComponent<MoveComponent>()->Agent().radius = radius;
}

// Radii are scaled by the model's x scale alone. With a range of 2, a radius of 0.5 at scale 1 and
// another of 0.5 at scale 2, the reach is 2 + 0.5 + 1 = 3.5. Models 3 apart are within it, as 9 <=
// 12.25; comparing squares saves the root. Height counts towards the distance.
bool CombatEntity::IsWithinReach(const CombatEntity& other, float range) const {
    const float reach = range + Radius() * LocalScale().x + other.Radius() * other.LocalScale().x;
    return glm::distance2(ModelPosition(), other.ModelPosition()) <= reach * reach;
}

bool CombatEntity::IsTargetInRange() const {
    if (!Target || Target == this) {
        return true;
    }
    if (CurSkillId == 0) {
        return IsWithinReach(*Target, Attributes().AttackRange().Value);
    }
    // A chosen skill must be filed in `IdSkills`, otherwise the lookup throws.
    const SkillConfigObject& skill = *GetSkillAbility(CurSkillId).SkillConfig;
    return skill.ReachesFromAnywhere() || IsWithinReach(*Target, skill.SpellRange);
}

void CombatEntity::MoveToTarget() {
    if (Target != this && Moveable()) {
        GetComponent<ReadyAttackComponent>()->Enter();
    }
}

void CombatEntity::MoveStop() {
    if (const auto approach = GetComponent<ReadyAttackComponent>(); approach && approach->IsRunning()) {
        approach->Exit();
    }
}

void CombatEntity::LookAtTarget() {
    if (Target && Target != this && ModelObject) {
        ModelObject->LookAt(Target->ModelPosition());
    }
}

// Answers are kept per type, so the model should be set before the first call: a bone sought
// without one is remembered with an empty parent. A type that gives no answer is not remembered
// and is resolved anew each time.
std::optional<UnitAttachTypeData> CombatEntity::AttachTypeData(UnitAttachType type) {
    if (const auto known = attachs_.find(type); known != attachs_.end()) {
        return known->second;
    }

    const std::optional<UnitAttachTypeData> data = CombatEntityUtility::ResolveAttach(*this, type);
    if (data) {
        attachs_.emplace(type, *data);
    }
    return data;
}

void CombatEntity::PlayAnim(const std::string& name, bool loop) {
    const auto anim = GetComponent<AnimComponent>();
    if (anim && loop) {
        anim->SetState(name, true);
    } else if (anim) {
        anim->SetAnim(name, false);
    }
}

void CombatEntity::SwitchAnim() {
    GetComponent<AnimComponent>()->Switch();
}

Ref<CombatEntity> CombatEntity::GetEnemy(int seat) const {
    // For a hero this picks the monsters, for a monster the heroes.
    return CombatContext::Instance->SideOf(!IsHero).at(seat);
}

Ref<CombatEntity> CombatEntity::GetTeammate(int seat) const {
    return CombatContext::Instance->SideOf(IsHero).at(seat);
}

}  // namespace Fraymo::Combat
