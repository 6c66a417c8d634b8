/*
 * Ties a unit on the grid to its combatant in the fight. `Setup` creates the combatant, copies the
 * unit's identity and the record's values into it, and hooks listeners to its action points. From
 * then on what happens to the combatant goes out as events that carry scene, unit and combatant,
 * and two handlers here answer such events by changing the combatant's state. `Setup` runs in a
 * fixed order, because the later steps read fields that the earlier ones fill.
 */
#include "game/battle/fighters/BattleEntity.h"

#include "combat/CombatantSetup.h"
#include "combat/action/CureAction.h"
#include "combat/action/DamageAction.h"
#include "config/Lookups.h"
#include "game/battle/BattleContext.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/fighters/CombatAttributes.h"
#include "game/battle/grid/BattleMap.h"
#include "game/battle/view/UnitUI.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

using Combat::ActionExecution;
using Combat::ActionPointType;

void OnPostAttack(const BattleEntity& self, ActionExecution& /*action*/) {
    Game::EventSystem().Publish(
        Events::BattleUnitPostAttack{self.DomainScene(), self.GetParent<Unit>(), self.CombatEntity});
}

// The pointer cast gives null for an action of another kind, so the event would then carry no
// damage action.
void OnReceiveDamage(const BattleEntity& self, ActionExecution& action) {
    Game::EventSystem().Publish(Events::BattleUnitDamage{self.DomainScene(), self.GetParent<Unit>(), self.CombatEntity,
                                                         dynamic_cast<Combat::DamageAction*>(&action)});
}

// The event carries the amount and not the action. The reference cast throws `std::bad_cast` if
// the action is not a cure.
void OnReceiveCure(const BattleEntity& self, ActionExecution& action) {
    Game::EventSystem().Publish(Events::BattleUnitCure{self.DomainScene(), self.GetParent<Unit>(), self.CombatEntity,
                                                       dynamic_cast<Combat::CureAction&>(action).CureValue});
}

// The callback is kept by the combatant and may be called when the unit is already gone. It
// therefore holds the component weakly and does nothing once that is dead.
void Listen(BattleEntity& self, ActionPointType point, void (*handler)(const BattleEntity&, ActionExecution&)) {
    self.CombatEntity->ListenActionPoint(point, [self = Weak(self), handler](ActionExecution& action) {
        if (IsAlive(self)) {
            handler(*self, action);
        }
    });
}

void RegisterActionPoints(BattleEntity& self) {
    Combat::CombatantSetup::RegisterReactions(*self.CombatEntity);
    Listen(self, ActionPointType::PostGiveAttack, OnPostAttack);
    Listen(self, ActionPointType::PostReceiveDamage, OnReceiveDamage);
    Listen(self, ActionPointType::PostReceiveCure, OnReceiveCure);
}

void InitAttributes(const BattleEntity& self) {
    const Infos::Hero& record = *self.Record;
    Combat::CombatEntity& combatant = *self.CombatEntity;
    combatant.Type = record.Type;
    // A plain cast without a range test: the record's numbers have to match the values of the
    // enum.
    combatant.AttackType = static_cast<Combat::AttackType>(record.AttackType);
    combatant.AttackId = record.AttackId;
    combatant.MoveActionId = ArmsConfigUtility::MoveActionID(record.Type);
    // Speed and range are recorded in cells. The cell's x size alone is the scale, for both
    // directions of the grid.
    FightAttrsCalc::Invoke(combatant, record, self.DomainScene()->GetComponent<BattleMapComponent>()->GridUnitSize.x);
}

// Each combatant gets its basic attack, and a summoned one stops there. The skills are looked up
// by side and unit id, and a unit that its side does not list gets none.
void InitSkills(const BattleEntity& self) {
    Combat::CombatEntity& combatant = *self.CombatEntity;
    Combat::CombatantSetup::InitBasicAttack(combatant);
    if (combatant.IsSummoned) {
        return;
    }
    const BattleUnitComponent& units = *self.DomainScene()->GetComponent<BattleUnitComponent>();
    for (const auto& [id, skill] : BattleUnitComponentSystem::GetSkillList(units, combatant.IsHero, combatant.UnitId)) {
        Combat::CombatantSetup::AttachTableSkill(combatant, id);
    }
}

struct BattleUnitDamageEvent_Model final : AEvent<Events::BattleUnitDamage> {
    void Run(const Events::BattleUnitDamage& event) { event.Entity->Damage(); }
};

// An attacker can be dead by the time its attack ends. It is left as it is, since going idle would
// take it out of its dead state.
struct BattleUnitPostAttack_Model final : AEvent<Events::BattleUnitPostAttack> {
    void Run(const Events::BattleUnitPostAttack& event) {
        if (!event.Entity->IsDie()) {
            event.Entity->Idle();
        }
    }
};

}  // namespace

void BattleEntitySystem::Setup(BattleEntity& self, int seat, bool summoned) {
    const Unit& unit = *self.GetParent<Unit>();
    Combat::CombatContext& context = BattleContextSystem::ContextOf(self);
    const Ref<Combat::CombatEntity> combatant = context.AddEntity(unit.faction == Faction::Player, seat);
    // Set before the helpers below run, since they all reach the combatant through this field.
    self.CombatEntity = combatant;

    // `UnitId`, `DomainScene` and `IsSummoned` have to be in place before the attributes and
    // skills: `FightAttrsCalc::Invoke` finds the player through the scene, and `InitSkills` reads
    // the other two.
    combatant->UnitId = unit.Id;
    combatant->ModelObject = ObjectOf(unit);
    combatant->DomainScene = self.DomainScene();
    combatant->State = Combat::States::Idle;
    combatant->IsSummoned = summoned;
    combatant->Side = unit.side;
    combatant->Position = combatant->ModelPosition();
    // Leads from a model back to its combatant. `emplace` keeps an entry that is already there.
    context.GameObject2Entitys.emplace(combatant->ModelObject.Get(), combatant);

    RegisterActionPoints(self);
    InitAttributes(self);
    Combat::CombatantSetup::InitComponents(*combatant);
    InitSkills(self);
    // Comes last, when `InitAttributes` has already filled the health that the bar shows.
    UnitUIComopnentSystem::AddHealthBar(*self.DomainScene()->GetComponent<UnitUIComponent>(), *combatant);
}

void RegisterBattleEntity(TypeList& types) {
    types.Add<BattleUnitDamageEvent_Model, BattleUnitPostAttack_Model>();
}

}  // namespace Kivo
