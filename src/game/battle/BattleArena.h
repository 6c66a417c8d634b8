/*
 * Implements the combat side's Arena interface on top of a battle scene, so that fight code can
 * ask about space, units and summons without naming the scene's components. It keeps no state but
 * a weak reference to the scene and fetches the map and the units through it when called.
 */
#pragma once

#include "combat/combatant/Arena.h"
#include "game/battle/BattleEvents.h"

namespace Kivo {

// Declarations suffice here, since the header only returns references to these types.
struct BattleMapComponent;
struct BattleUnitComponent;

/// The battle scene as the fight sees it. The combat context owns it.
class BattleArena final : public Combat::Arena {
public:
    explicit BattleArena(Scene& scene) : scene_(scene) {}

    Engine::Rect Field() const override;
    bool IsVaildArea(Vec3 center, int side) const override;
    bool IsVaildCricleArea(Vec3 center, float radius) const override;
    std::optional<Vec2> SearchCloseUsableNode(Combat::CombatEntity& near, int side) override;
    Vec3 WorldPosition(Vec2 cell, int side) const override;

    int UnitCount(bool isHero) const override;
    Ref<Infos::Hero> GetInfo(const Combat::CombatEntity& combatant) override;
    Ref<Infos::Hero> BuildNpc(int npcId, int rank, int npcType, int skeletonType) override;
    // Null when no unit could be added; the same holds for SummonAt.
    Ref<Combat::CombatEntity> Summon(bool isHero, const Ref<Infos::Hero>& record) override;
    Ref<Combat::CombatEntity> SummonAt(bool isHero, const Ref<Infos::Hero>& record, Vec2 cell) override;

    void AddHealthBar(Combat::CombatEntity& combatant) override;

private:
    BattleMapComponent& Map() const;
    BattleUnitComponent& Units() const;
    Ref<Combat::CombatEntity> AddSummon(bool isHero, const Ref<Infos::Hero>& record, std::optional<Vec2> cell) const;

    // Weak, so the arena does not keep the scene alive; the scene has to outlive the calls made
    // here.
    Weak<Scene> scene_;
};

}  // namespace Kivo
