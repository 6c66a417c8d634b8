#pragma once

#include <optional>

#include "combat/combatant/CombatTypes.h"
#include "game/player/Hero.h"

namespace Fraymo::Combat {

/// What a fight needs of the place where it happens: the grid, new units and health bars. The battle implements it and
/// hands it to the `CombatContext`.
class Arena : public Engine::RefCounted {
public:
    /// The world bounds of the field, seen from above: y is the world's z.
    virtual Engine::Rect Field() const = 0;

    /// Whether a unit of `side` cells may stand at `center`.
    virtual bool IsVaildArea(Vec3 center, int side) const = 0;
    virtual bool IsVaildCricleArea(Vec3 center, float radius) const = 0;

    /// The lowest cell of the block of `side` cells nearest to `near` on which nobody living stands right now.
    virtual std::optional<Engine::Vec2> SearchCloseUsableNode(CombatEntity& near, int side) = 0;

    /// The centre of the block of `side` cells from `cell`.
    virtual Vec3 WorldPosition(Engine::Vec2 cell, int side) const = 0;

    /// `point` at the height where units stand.
    Vec3 OnGround(Vec3 point) const { return {point.x, WorldPosition({0, 0}, 1).y, point.z}; }

    /// How many units that side has, the fallen included.
    virtual int UnitCount(bool isHero) const = 0;

    /// The record that the combatant's unit was built from; empty when there is none.
    virtual Ref<Kivo::Infos::Hero> GetInfo(const CombatEntity& combatant) = 0;

    /// A new record for an NPC; empty when the tables lack it.
    virtual Ref<Kivo::Infos::Hero> BuildNpc(int npcId, int rank, int npcType, int skeletonType) = 0;

    /// Adds a unit on a random free cell of that side's half and seats it as a summoned combatant in the side's next
    /// free seat. Empty, after a warning and with nothing added, when there is no free cell.
    virtual Ref<CombatEntity> Summon(bool isHero, const Ref<Kivo::Infos::Hero>& record) = 0;

    /// The same on a given cell of the grid, which it does not mark as taken.
    virtual Ref<CombatEntity> SummonAt(bool isHero, const Ref<Kivo::Infos::Hero>& record, Engine::Vec2 cell) = 0;

    /// For a combatant that has come back to life.
    virtual void AddHealthBar(CombatEntity& combatant) = 0;
};

}  // namespace Fraymo::Combat
