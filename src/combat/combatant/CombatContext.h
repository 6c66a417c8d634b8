#pragma once

#include <optional>

#include "combat/combatant/Arena.h"
#include "combat/combatant/CombatEvents.h"

namespace Fraymo::Combat {

enum class BattleState { None, Ready, Running, Exit };

/// The one battle: seats the two sides, steps every combatant once a frame and decides when it is over.
///
/// The order of use is: set `MaxTime` and `EnableTimeOut`, seat everybody, `StartBattle`, hear `BattleFinish`, `Reset`,
/// and the same again for the next level.
class CombatContext final : public Entity {
public:
    static inline Weak<CombatContext> Instance;

    void Awake();
    void Update() override;

    /// A new combatant, owned by the context until `Reset`. Throws when the seat is taken.
    Ref<CombatEntity> AddEntity(bool isHero, int seat);
    Ref<CombatEntity> AddHeroEntity(int seat) { return AddEntity(true, seat); }
    Ref<CombatEntity> AddMonsterEntity(int seat) { return AddEntity(false, seat); }

    /// Both throw for an empty seat.
    Ref<CombatEntity> GetHero(int seat) const { return HeroEntities.at(seat); }
    Ref<CombatEntity> GetMonster(int seat) const { return MonsterEntities.at(seat); }

    const Seats& SideOf(bool isHero) const { return isHero ? HeroEntities : MonsterEntities; }

    /// At least 0.
    int MaxSeatNumber(bool isHero) const;
    /// The seat for the next summon.
    int AutoSeatId(bool isHero) const { return MaxSeatNumber(isHero) + 1; }

    /// Those still in the fight: alive, or fallen with a skill still running or a rebirth to come.
    int HeroCount() const;
    int MonsterCount() const;

    /// Those alive, counting one that lies under a tombstone it will rise from: who is left decides the winner.
    int HeroAliveCount() const;
    int MonsterAliveCount() const;

    /// Throws unless `MaxTime` is above 0.
    void StartBattle();
    bool IsGameOver() const { return State == BattleState::Exit; }

    /// Marks the combatant dead and publishes `BattleUnitDie`, whose handler is expected to keep `Win` up to date.
    void OnCombatEntityDead(CombatEntity& combatant);

    /// Destroys every combatant with all that it has under way.
    void Reset();

    Seats HeroEntities;
    Seats MonsterEntities;

    /// From a unit's model to its combatant. The keys are only compared, never followed.
    OrderedMap<const GameObject*, Ref<CombatEntity>> GameObject2Entitys;

    Ref<Combat::Arena> Arena;
    Weak<Drom::Scene> DomainScene;  ///< What the battle's events carry.
    BattleState State = BattleState::None;
    int MaxTime = 60;  ///< Seconds of game time.
    bool EnableTimeOut = false;
    bool Win = false;

private:
    void OnDestroy() override;

    bool CheckGameOver() const;
    void GameOver();
    void OnTimeOut();

    std::optional<GameTimer> timer_;
    bool isTimeOut_ = false;
};

}  // namespace Fraymo::Combat
