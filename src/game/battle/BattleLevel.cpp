/*
 * Turns the player's current level into a battlefield and, once the fight is over, into pay and
 * progress. `Init` copies the level's settings into the component, and `Build` fills the grid from
 * them, the player's side before the opponents. During the fight the death handler counts fallen
 * opponents, and the finish handler pays first, then moves the record to the next level, then asks
 * for a save. The pay is read from the component and not from the player's record, so it stays
 * that of the level that was fought.
 */
#include "game/battle/BattleLevel.h"

#include "combat/combatant/CombatEntity.h"
#include "config/Lookups.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/fighters/Npc.h"
#include "game/battle/fighters/Placement.h"
#include "game/battle/grid/BattleMap.h"
#include "game/player/Analytics.h"
#include "game/player/Goods.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"

namespace Kivo {
namespace BattleLevelComponentSystem {
namespace {

using HeroGameObjectComponentSystem::SideOf;
using PlayerComponentUtility::PlayerOf;

BattleUnitComponent& UnitsOf(const BattleLevelComponent& self) {
    return *self.DomainScene()->GetComponent<BattleUnitComponent>();
}

const BattleMapComponent& MapOf(const BattleLevelComponent& self) {
    return *self.DomainScene()->GetComponent<BattleMapComponent>();
}

// Expects a member whose chicken exists, which `BuildPlayerTeam` has tested before it queues one.
// With no free cell the member stays off the grid, and its saved position is left as it was.
void AddOnFreeCell(const BattleLevelComponent& self, Infos::TeamHero& member) {
    const Ref<Infos::Hero> hero = PlayerComponentSystem::GetHero(*PlayerOf(self), member.Id);
    const auto cell = BattleMapComponentSystem::GetFreePosition(MapOf(self), Faction::Player, SideOf(*hero));
    if (!cell) {
        Log::Warning("BattleLevelComponentSystem::BuildPlayerTeam: no room for the chicken {}.", hero->Id);
        return;
    }
    // The new cell goes back into the team entry, so the next build finds the chicken where it now
    // stands. The grid's y is the entry's Z.
    member.Pos = {.X = Engine::ToInt(cell->x), .Z = Engine::ToInt(cell->y)};
    BattleUnitComponentSystem::AddHero(UnitsOf(self), hero, cell, false);
}

// Three tests come before the unit is added: the id is not yet on the grid, the record can be
// built, and the cell is valid for the record's size. A slot that fails one is dropped, and the
// others still get their turn.
void AddOpponent(const BattleLevelComponent& self, const cfg::battle::npc& slot) {
    if (BattleUnitComponentSystem::GetMonster(UnitsOf(self), slot.Id)) {
        Log::Warning("BattleLevelComponentSystem::BuildNpcTeam: Id = {} is listed twice.", slot.Id);
        return;
    }
    const Ref<Infos::Hero> npc = BuildNpc(slot.Id, slot.Level, slot.Npctype, slot.Skeletontype);
    if (!npc) {
        return;
    }

    const Vec2 listed(slot.X, slot.Y);
    // Converted for the test alone. `AddMonster` gets the listed position and converts it itself,
    // so handing it `cell` would turn the row round twice.
    const Vec2 cell = BattleMapComponentSystem::GridPosLocalToWorld(MapOf(self), Faction::Opponent, listed, 0);
    if (!BattleMapComponentSystem::IsVaildGridPos(MapOf(self), Faction::Opponent, cell, SideOf(*npc))) {
        Log::Warning("BattleLevelComponentSystem::BuildNpcTeam: Id = {} does not fit on its cell.", slot.Id);
        return;
    }
    BattleUnitComponentSystem::AddMonster(UnitsOf(self), npc, listed, false);
}

}  // namespace

void Init(BattleLevelComponent& self) {
    // A reference into the player's record: a level id of 0 is replaced there by the starting
    // level, not just in this component.
    int& levelId = PlayerOf(self)->Player->MainLine.levelId;
    if (levelId == 0) {
        levelId = GlobalConfigUtility::Setup().InitLevelID;
    }
    // Without a config the function returns before it touches a field. A new component then has an
    // empty `Config`, on which `BuildNpcTeam` adds nobody.
    const auto level = LevelConfigUtility::GetConfig(levelId);
    if (!level) {
        Log::Warning("BattleLevelComponentSystem::Awake: Error = Invaild Config, LevelId = {}", levelId);
        return;
    }

    self.Type = level->Type;
    self.Config = level;
    self.LevelId = level->Id;
    self.NPCPrice = LevelConfigUtility::GetNPCPrice(level);
    self.MaxBattleTime = BattleConfigUtility::GetBattleTime(level->BattleId);
    // The count and the set go back together. An id left over in the set would keep that combatant
    // from being counted.
    self.KillNPCNum = 0;
    self.KillNPCs.clear();
}

void Build(BattleLevelComponent& self) {
    // The old units must go first, or `AddOpponent` would find their ids still listed and turn the
    // new opponents away as duplicates.
    BattleUnitComponentSystem::Clear(UnitsOf(self));
    BuildPlayerTeam(self);
    BuildNpcTeam(self);
}

void BuildPlayerTeam(BattleLevelComponent& self) {
    const PlayerComponent& player = *PlayerOf(self);
    // Members whose saved cell is not valid, held back until the others are seated.
    std::vector<Ref<Infos::TeamHero>> misplaced;
    for (const auto& [id, member] : player.Player->Team.heros) {
        const Ref<Infos::Hero> hero = PlayerComponentSystem::GetHero(player, member->Id);
        if (!hero) {
            // A team entry without a chicken is passed over and stays in the saved team.
            continue;
        }
        const Vec2 cell(member->Pos.X, member->Pos.Z);
        if (BattleMapComponentSystem::IsVaildGridPos(MapOf(self), Faction::Player, cell, SideOf(*hero))) {
            BattleUnitComponentSystem::AddHero(UnitsOf(self), hero, cell, false);
        } else {
            misplaced.push_back(member);
        }
    }

    // Last, so that they take nobody's place.
    for (const Ref<Infos::TeamHero>& member : misplaced) {
        AddOnFreeCell(self, *member);
    }
}

void BuildNpcTeam(BattleLevelComponent& self) {
    if (!self.Config) {
        return;
    }
    const auto battle = BattleConfigUtility::GetConfig(self.Config->BattleId);
    if (!battle) {
        Log::Warning("BattleLevelComoponentSystem::BuildNpcTeam: battleId = {} not found config.",
                     self.Config->BattleId);
        return;
    }
    for (const cfg::battle::npc& slot : battle->Npclist) {
        AddOpponent(self, slot);
    }
}

void Reset(BattleLevelComponent& self) {
    Init(self);
    Build(self);
}

void AddKillNPC(BattleLevelComponent& self, int64_t combatantId) {
    // `insert` reports false for an id that is already there, so a second death of the same
    // combatant leaves the count alone.
    if (self.KillNPCs.insert(combatantId).second) {
        ++self.KillNPCNum;
    }
}

int GetGoldNum(const BattleLevelComponent& self) {
    return self.NPCPrice * self.KillNPCNum;
}

// `Config` must be filled, since it is read without a test. The level's base gold is paid either
// way; a win adds the closing reward, a defeat the gold for the fallen. With a base of 100, a
// closing reward of 50, a price of 5 and 3 fallen, a win pays 150 and a defeat 100 + 15 = 115.
void LevelRewards(const BattleLevelComponent& self, bool win) {
    const cfg::level::Level& level = *self.Config;
    PlayerComponent& player = *PlayerOf(self);
    PlayerComponentSystem::AddGoods(player, ResouceIDs::GOLD,
                                    level.Gold + (win ? level.CloseReward : GetGoldNum(self)));
    PlayerComponentSystem::AddGoods(player, ResouceIDs::YUANBAO, level.Diamon);
    // An egg id of 0 means that the level gives none.
    if (level.Egg == 0) {
        return;
    }
    // The rest of the result still counts, the next level above all, so that the gold is not won twice.
    if (PlayerComponentSystem::IncubatorEggIdsLeft(player)) {
        PlayerComponentSystem::AddIncubatorEgg(player, level.Egg);
    } else {
        Log::Warning("the save holds the largest incubator egg id, so the egg {} of level {} is not given", level.Egg,
                     level.Id);
    }
}

}  // namespace BattleLevelComponentSystem

void BattleLevelUtility::SwitchNextLevel(Scene& scene) {
    const PlayerComponent& player = *PlayerComponentUtility::GetPlayerComponent(scene);
    // A reference, so the assignment below moves the record itself. The report has to come before
    // it, or it would name the next level as the one passed.
    int& levelId = player.Player->MainLine.levelId;
    if (Analytics::Instance != nullptr) {
        Analytics::Instance->EventMissionPass(levelId, PlayerComponentSystem::GetGoods(player, ResouceIDs::GOLD),
                                              PlayerComponentSystem::GetGoods(player, ResouceIDs::YUANBAO),
                                              player.Player->Level);
    }
    // After the last level there is no next one, and the record stays where it is, so that level
    // is played again.
    if (const auto next = LevelConfigUtility::NextLevel(levelId)) {
        levelId = next->Id;
    }
}

namespace {

struct BattleLevelComponentAwakeSystem final : AwakeSystem<BattleLevelComponent> {
    void Awake(BattleLevelComponent& self) override { BattleLevelComponentSystem::Init(self); }
};

// Counts an opponent only if it was part of the level: summoned ones earn the player nothing,
// however many fall.
struct BattleUnitDie_Battleing final : AEvent<Events::BattleUnitDie> {
    void Run(const Events::BattleUnitDie& event) {
        if (event.Entity->IsMonster() && !event.Entity->IsSummoned) {
            BattleLevelComponent& level = *event.CurrentScene->GetComponent<BattleLevelComponent>();
            BattleLevelComponentSystem::AddKillNPC(level, event.Entity->Id);
        }
    }
};

/// Settles and saves at once: the player may leave before the result is shown.
struct BattleFinishEvent_Model final : AEvent<Events::BattleFinish> {
    void Run(const Events::BattleFinish& event) {
        Scene& scene = *event.CurrentScene;
        // Paid before the switch, so the balances that `SwitchNextLevel` reports already include
        // this level's reward.
        BattleLevelComponentSystem::LevelRewards(*scene.GetComponent<BattleLevelComponent>(), event.Win);
        if (event.Win) {
            BattleLevelUtility::SwitchNextLevel(scene);
        }
        PlayerComponentUtility::GetPlayerComponent(scene)->updateFlag.Save = true;
    }
};

}  // namespace

void RegisterBattleLevel(TypeList& types) {
    types.Add<BattleLevelComponentAwakeSystem, BattleUnitDie_Battleing, BattleFinishEvent_Model>();
}

}  // namespace Kivo
