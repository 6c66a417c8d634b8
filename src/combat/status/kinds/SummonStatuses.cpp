/*
 * Adds units to the owner's side: StatusCall one NPC from the setup table, StatusClone copies of
 * the owner. Both read their parameters and leave the timing to SummonWhenSeated, which has Summon
 * called at once or when the battle begins. They scale attributes in different places. StatusCall
 * writes them into a record built for that one unit, while StatusClone puts modifiers on each
 * finished clone, because its record is the one that the arena returns for the owner.
 */
#include "combat/status/kinds/SummonStatuses.h"

#include "combat/combatant/CombatContext.h"
#include "combat/core/NumberText.h"
#include "config/Lookups.h"
#include "config/NumericType.h"

namespace Fraymo::Combat::inline Status {
namespace {

/// The entries of the setup table's `CallNpc`.
enum CallNpcEntry { kNpcId, kNpcType, kNpcSkeletonType, kNpcRank };

Arena& TheArena() {
    return *CombatContext::Instance->Arena;
}

// Rounds up: a base of 101 at a share of 0.5 is 50.5 and gives 51.
void SetAttribute(Kivo::Infos::Hero& record, int id, const FloatNumeric& base, float share) {
    record.Attributes[id] = {id, static_cast<float>(CeilToInt(static_cast<double>(base.Value) * share))};
}

// Turns the share to keep into a change in percent: 0.25 becomes -75.
void KeepShare(FloatNumeric& numeric, float share) {
    numeric.AddFinalPctAddModifier(MakeRef<FloatModifier>((share - 1) * 100));
}

}  // namespace

// Whether the owner lives is checked when the summoning runs, not when it is arranged, since the
// owner may die in between. The listener holds its own copy of the lambda, because the local one
// is gone by the time the battle begins. After the game is over nothing is arranged.
void SummoningStatus::SummonWhenSeated() {
    const auto summon = [this] {
        if (IsAlive(OwnerEntity())) {
            Summon(*OwnerEntity());
        }
    };

    CombatContext& context = *CombatContext::Instance;
    if (context.State == BattleState::Running) {
        summon();
    } else if (!context.IsGameOver()) {
        Own(context.Subscribe<BattleBegunEvent>([summon](const BattleBegunEvent&) { Engine::Guarded(summon); }));
    }
}

bool SummoningStatus::IsSideFull() const {
    const auto& setup = Kivo::GlobalConfigUtility::Setup();
    const bool isHero = OwnerEntity()->IsHero;
    return TheArena().UnitCount(isHero) >= (isHero ? setup.BattleMaxUnitCount : setup.BattleAIMaxUnitCount);
}

void StatusCall::ActivateAbility() {
    ReadExtendParams(StatusConfigObject->ExtendParams, atkPct_, hpPct_);
    SummonWhenSeated();
}

void StatusCall::Summon(CombatEntity& owner) {
    if (IsSideFull()) {
        Log::Warning("StatusCall: unit count limit.");
        return;
    }
    // Serves only as a check; the summoned unit is built from the setup table and not from this
    // record.
    if (!TheArena().GetInfo(owner)) {
        Log::Warning("StatusCall: HeroInfo is null.");
        return;
    }

    const std::vector<int>& npc = Kivo::GlobalConfigUtility::Setup().CallNpc;
    // A list with fewer than four entries makes at() throw, so nothing is summoned from a partial
    // one.
    const auto record =
        TheArena().BuildNpc(npc.at(kNpcId), npc.at(kNpcRank), npc.at(kNpcType), npc.at(kNpcSkeletonType));
    if (!record) {
        Log::Warning("StatusCall: NpcInfo is null");
        return;
    }

    SetAttribute(*record, Kivo::NumericType::Attack, owner.Attributes().AttackPower(), atkPct_);
    SetAttribute(*record, Kivo::NumericType::Hp, owner.Attributes().HealthPoint(), hpPct_);
    if (const Ref<CombatEntity> summoned = TheArena().Summon(owner.IsHero, record)) {
        ApplyAbilityEffectsTo(*summoned);
    }
}

void StatusClone::ActivateAbility() {
    StatusAbility::ActivateAbility();
    ReadExtendParams(StatusConfigObject->ExtendParams, count_, atkShare_, hpShare_);
    SummonWhenSeated();
}

void StatusClone::Summon(CombatEntity& owner) {
    const Ref<Kivo::Infos::Hero> record = TheArena().GetInfo(owner);
    if (!record) {
        Log::Warning("StatusClone::CloneEntities: Model is null.");
        return;
    }
    // A clone that finds no place or no room is skipped without ending the loop, and a count of 0
    // or less makes none.
    for (int i = 0; i < count_; ++i) {
        CloneEntity(owner, record);
    }
}

void StatusClone::CloneEntity(CombatEntity& owner, const Ref<Kivo::Infos::Hero>& record) {
    const auto cell = TheArena().SearchCloseUsableNode(owner, record->Side);
    if (!cell) {
        Log::Warning("CloneEntity: Can not found FreeGridPos");
        return;
    }
    // Asked again for each clone, because those summoned before it take up room on the side too.
    if (IsSideFull()) {
        Log::Warning("StatusClone::CloneEntities: {} MaxUnitLimit.", owner.IsHero ? "Hero" : "AI");
        return;
    }

    if (const Ref<CombatEntity> clone = TheArena().SummonAt(owner.IsHero, record, *cell)) {
        KeepShare(clone->Attributes().AttackPower(), atkShare_);
        KeepShare(clone->Attributes().HealthPoint(), hpShare_);
        // Has to follow the change to HealthPoint, so that the clone starts full at its reduced
        // maximum.
        clone->RefillHealth();
        ApplyAbilityEffectsTo(*clone);
    }
}

}  // namespace Fraymo::Combat::inline Status
