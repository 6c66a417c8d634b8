/*
 * Assembles a fighter's record from config tables. The NPC's own row gives its parts, skills and
 * the key of its archetype; both rows are looked up before a record is made, so a missing one ends
 * the build early. Base attributes and archetype values are then added to that one record, summed
 * by attribute id. Level has to be set before the base attributes, which are scaled by it.
 */
#include "game/battle/fighters/Npc.h"

#include "config/Lookups.h"
#include "config/NumericType.h"
#include "game/player/HeroUtility.h"

namespace Kivo::BattleLevelComponentSystem {
namespace {

constexpr int kAttackPerLevel = 10;
constexpr int kHpPerLevel = 40;

// Adds to what the entry already holds, so one id can be fed twice: AttackSpeed gets a share from
// the base attributes and one from the normal skill.
void Add(Infos::Hero& npc, int id, auto amount) {
    Infos::Attribute& attribute = npc.Attributes[id];
    attribute.Id = id;
    attribute.Value += static_cast<float>(amount);
}

void AddSkills(Infos::Hero& npc, const std::vector<int>& skillIds) {
    for (const int id : skillIds) {
        // A skill that is already there stays as it is. The NPC's own skills and the archetype's
        // talents share this map, so an overlap between the two lists is reported too.
        if (!npc.Skills.emplace(id, {.Id = id, .Level = 1}).second) {
            Log::Warning("BattleLevelComponent::BuildNpc: Id = {} has the skill {} twice.", npc.Id, id);
        }
    }
}

// Level 1 gives the plain base values; level 5 adds 4 * 10 = 40 attack and 4 * 40 = 160 hp.
void AddBaseAttributes(Infos::Hero& npc, const cfg::chicken::attrs& base) {
    Add(npc, NumericType::Attack, base.Atk + kAttackPerLevel * (npc.Level - 1));
    Add(npc, NumericType::Hp, base.Hp + kHpPerLevel * (npc.Level - 1));
    Add(npc, NumericType::CriticalProbability, base.Crit);
    Add(npc, NumericType::CriticalMultiple, base.CritDa);
    Add(npc, NumericType::Block, base.Block);
    Add(npc, NumericType::AttackSpeed, base.AtkSpeed);
    Add(npc, NumericType::DaReduce, base.DaReduce);
    Add(npc, NumericType::Dodge, base.Dodge);
    Add(npc, NumericType::Strength, base.Strength);
    Add(npc, NumericType::Stamina, base.Stamina);
}

void AddArchetype(Infos::Hero& npc, const cfg::arms::Arms& arms) {
    npc.Side = arms.Side;
    AddSkills(npc, arms.TalentSkill);
    Add(npc, NumericType::Speed, arms.BattleMoveSpeed);

    // Without a config for the normal skill, the attack fields keep their defaults and no range is
    // added.
    if (const auto attack = ArmsNormalSkillConfigUtility::GetConfig(arms.AttacktSkill)) {
        npc.AttackId = attack->Id;
        npc.AttackType = static_cast<int>(attack->Remote);
        npc.Flags = static_cast<int>(attack->TargetPos);
        Add(npc, NumericType::AttackRange, attack->AttackDistance);
        Add(npc, NumericType::AttackSpeed, attack->SkillCD);
    }
}

}  // namespace

Ref<Infos::Hero> BuildNpc(int npcId, int level, int npcType, int skeletonType) {
    const auto row = NpcConfigUtility::GetConfig(npcId);
    if (!row) {
        Log::Warning("BattleLevelComponent::BuildNpc: Id = {} not found in npc config.", npcId);
        return nullptr;
    }
    const int type = static_cast<int>(row->CurseType);
    const auto arms = ArmsConfigUtility::GetConfig(type);
    if (!arms) {
        Log::Warning("BattleLevelComponent::BuildNpc: type = {} not found in armys config.", type);
        return nullptr;
    }

    const auto npc = MakeRef<Infos::Hero>();
    npc->Id = npcId;
    npc->Level = level;
    npc->Type = type;
    npc->Parts = HeroUtility::MakeParts({row->Head, row->Body, row->Wing, row->Tail});
    AddSkills(*npc, row->Skill);
    // A missing attribute row does not stop the build: the record then has only what the archetype
    // adds.
    if (const auto attributes = NpcLevelAttrsConfigUtility::GetConfig(npcType, skeletonType)) {
        AddBaseAttributes(*npc, attributes->NPCAttributes);
    }
    AddArchetype(*npc, *arms);
    return npc;
}

}  // namespace Kivo::BattleLevelComponentSystem
