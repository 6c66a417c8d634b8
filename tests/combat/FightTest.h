#pragma once

#include "combat/action/DamageAction.h"
#include "combat/combatant/CombatContext.h"
#include "combat/skill/SkillFactory.h"
#include "support/FrameworkTest.h"
#include "support/TestTables.h"

namespace Fraymo::Combat {

/// A fighter as a test wants it.
struct Build {
    Vec3 position{0};
    float attack = 100;
    float health = 1000;
    float critical = 0;
    bool ranged = false;
    float speed = 3;    ///< Metres a second: two cells.
    bool idle = false;  ///< Stands where it is and decides nothing, until something sends it back to `Idle`.
    std::vector<int> skills;
};

/// Fights on an empty field of 5 by 10 cells around the origin, with the game's skills and skeleton but no battle.
class FightTest : public Testing::FrameworkTest {
protected:
    static constexpr float kCell = 1.5f;
    static constexpr Engine::Rect kField{{-2.5f * kCell, -5 * kCell}, {2.5f * kCell, 5 * kCell}};

    FightTest();
    ~FightTest() override;

    CombatEntity& AddHero(const Build& build = {}) { return Seat(true, build); }
    CombatEntity& AddMonster(const Build& build = {}) { return Seat(false, build); }
    CombatEntity& Seat(bool isHero, const Build& build);

    /// Ticks until the battle is over; false when it is not after its time limit.
    bool FightToTheEnd(const std::function<void()>& afterTick = [] {});

    /// Clears the field for another fight.
    void NextFight();

    /// Configurations from their JSON text.
    static Ref<StatusConfigObject> Status(std::string_view json);
    static Ref<SkillConfigObject> Skill(std::string_view json);

    /// Has `caster` give the status for a while, as a skill would.
    static void Give(CombatEntity& caster, CombatEntity& target, const Ref<StatusConfigObject>& status, uint32_t ms,
                     Placeholders params = {});

    /// A skill's hit of exactly that much.
    static void Hurt(CombatEntity& attacker, CombatEntity& target, int damage);

    static int Lost(const CombatEntity& unit) { return unit.CurrentHealth.MaxValue - unit.CurrentHealth.Value; }

    Testing::TestTables tables{Testing::ShippedTables()};
    Ref<CombatContext> context;
    std::function<void(CombatEntity&)> onSeated;  ///< Before it gets its skills; summons too.
    bool hasFreeCells = true;

    // What the battle would have heard
    static inline int deaths = 0;
    static inline std::optional<bool> won;

private:
    class TestArena;
    struct CountDeath;
    struct NoteResult;

    Handle<GameObject> models_ = GameObject::Create("models");
};

}  // namespace Fraymo::Combat
