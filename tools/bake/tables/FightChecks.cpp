#include <set>

#include "bake/tables/Inspector.h"
#include "game/player/Ids.h"

namespace Bake {
namespace {

using namespace Kivo;

constexpr size_t kLevelsPerChapter = 10;
constexpr int kAttachPoints = 5;
constexpr float kLargestIntervalChangeMs = 200;

/// A fighter is seated by its id, so an NPC's must lie beyond any that a chicken will get.
constexpr int kLowestNpcId = 100'000;

void CheckArms(Inspector& in) {
    in.Each(in.tables.TbArms, [&](const cfg::arms::Arms& arms) {
        in.Asset("SkeletonRes", arms.SkeletonRes);
        in.Link("AttacktSkill", in.tables.TbArmsnormalskill, arms.AttacktSkill);
        in.Links("TalentSkill", in.tables.TbSkill, arms.TalentSkill);
        in.Require(arms.Side >= 1, "Side must be at least 1");
        for (int point = 1; point <= kAttachPoints; ++point) {
            in.Link("attach points", in.tables.TbArmsattachtype,
                    {arms.SkeletonType, static_cast<cfg::armsattachtype::PointType>(point)});
        }
    });
    in.Each(in.tables.TbArmsnormalskill, [&](const cfg::armsnormalskill::Armsnormalskill& attack) {
        in.Text("SkillName", attack.SkillName);
        in.Text("Desc", attack.Desc);
        in.Asset("SkillIcon", attack.SkillIcon);
        in.Require(attack.AtkCd.size() >= 2, "AtkCd needs two entries");
        in.Require(attack.TargetPos != cfg::armsnormalskill::TargetPos::FLYING, "TargetPos: nothing flies");
    });
}

void CheckSkills(Inspector& in) {
    const auto& skills = in.tables.TbSkill;
    in.Each(skills, [&](const cfg::skill::Skill& skill) {
        in.Text("SkillName", skill.SkillName);
        in.Text("DescId", skill.DescId);
        in.Asset("SkillIcon", skill.SkillIcon);
        in.Asset("AssetPath", skill.AssetPath);
    });
    in.Each(in.tables.TbSkillAttributesIcon, [&](const auto& icon) { in.Asset("IconPath", icon.IconPath); });
    in.Each(in.tables.TbskillNoshow, [&](const auto& hidden) { in.Link("Skill", skills, hidden.Skill); });
    in.Each(in.tables.TbSkillReplace, [&](const cfg::skillrepalce::SkillReplace& replace) {
        in.Link("SkillId", skills, replace.SkillId);
        in.Link("ReplaceId", skills, replace.ReplaceId);
    });
    in.Each(in.tables.TbSkillshowkv, [&](const cfg::skillshowkv::Skillshowkv& line) {
        in.Link("SkillID", skills, line.SkillID);
        in.Text("Key", line.Key);
        in.Link("Key", in.tables.TbSkillAttributesIcon, line.Key);
    });
}

void CheckNpcs(Inspector& in) {
    in.Each(in.tables.TbNpc, [&](const cfg::npc::Npc& npc) {
        in.Require(npc.Id >= kLowestNpcId, "Id must be at least {}, out of the chickens' reach", kLowestNpcId);
        in.PartInSlot("Head", npc.Head, PartType::Head);
        in.PartInSlot("Body", npc.Body, PartType::Body);
        in.PartInSlot("Wing", npc.Wing, PartType::Wing);
        in.PartInSlot("Tail", npc.Tail, PartType::Tail);
        in.Links("skill", in.tables.TbSkill, npc.Skill);

        std::vector<int> skills = npc.Skill;
        if (const auto arms = in.Link("CurseType", in.tables.TbArms, npc.CurseType)) {
            skills.insert(skills.end(), arms->TalentSkill.begin(), arms->TalentSkill.end());
        }
        in.Require(std::set(skills.begin(), skills.end()).size() == skills.size(), "a skill or a talent repeats");
    });
    in.Each(in.tables.TbNpcLevelAttributes, [&](const cfg::npclevelattributes::NpcLevelAttributes& row) {
        const cfg::chicken::attrs& attrs = row.NPCAttributes;
        in.Require(attrs.Atk > 0 && attrs.Hp > 0, "atk and hp must be above 0");
        in.Require(std::abs(attrs.AtkSpeed) <= kLargestIntervalChangeMs, "atkSpeed is added to the interval in ms");
        for (const float chance : {attrs.Crit, attrs.Block, attrs.Dodge}) {
            in.Require(chance >= 0 && chance <= 1, "a chance lies between 0 and 1");
        }
    });
}

struct Grid {
    int columns;
    int rows;
    int neutralRows;

    bool IsOpponentCell(int x, int y) const {
        return x >= 0 && x < columns && y >= (rows + neutralRows) / 2 && y < rows;
    }
};

int SideOf(const cfg::Tables& tables, cfg::Row<cfg::npc::Npc> npc) {
    const auto arms = npc ? tables.TbArms.GetOrDefault(npc->CurseType) : nullptr;
    return arms ? arms->Side : 0;
}

void CheckFormation(Inspector& in, const cfg::battle::Battle& battle, const Grid& grid, int summonedId) {
    in.Require(battle.Time > 0, "time must be above 0");
    in.Require(!battle.Npclist.empty(), "npclist is empty");

    std::set<int> ids{summonedId};
    std::set<std::pair<int, int>> cells;
    for (const cfg::battle::npc& enemy : battle.Npclist) {
        in.Require(ids.insert(enemy.Id).second, "npclist: {} is listed twice, or is the summoned unit", enemy.Id);
        in.Link("npclist", in.tables.TbNpcLevelAttributes, {enemy.Npctype, enemy.Skeletontype});

        const int side = SideOf(in.tables, in.Link("npclist", in.tables.TbNpc, enemy.Id));
        const int lowestRow = grid.rows - 1 - enemy.Y;
        for (int x = enemy.X; x < enemy.X + side; ++x) {
            for (int y = lowestRow; y < lowestRow + side; ++y) {
                in.Require(grid.IsOpponentCell(x, y), "npclist: {} is outside the opponents' half", enemy.Id);
                in.Require(cells.emplace(x, y).second, "npclist: {} overlaps another enemy", enemy.Id);
            }
        }
    }
}

void CheckBattles(Inspector& in) {
    const cfg::setup::Setup& setup = *in.tables.TbSetup.begin();
    const std::vector<int>& summoned = setup.CallNpc;
    const std::vector<int>& size = setup.BattleMapSize;
    const bool complete = summoned.size() == 4 && size.size() == 3;
    in.Each(in.tables.TbSetup, [&](const auto&) {
        in.Require(complete, "CallNpc needs four entries and BattleMapSize three");
        if (complete) {
            in.Link("CallNpc", in.tables.TbNpc, summoned[0]);
            in.Link("CallNpc", in.tables.TbNpcLevelAttributes, {summoned[1], summoned[2]});
        }
    });
    if (complete) {
        const Grid grid{size[0], size[1], size[2]};
        in.Each(in.tables.TbBattle, [&](const auto& battle) { CheckFormation(in, battle, grid, summoned[0]); });
    }
}

void CheckLevels(Inspector& in) {
    const auto& levels = in.tables.TbLevel;
    in.NoGaps(levels);
    in.Require(levels.size() % kLevelsPerChapter == 0, "a chapter has {} levels", kLevelsPerChapter);
    in.Each(levels, [&](const cfg::level::Level& level) {
        in.Link("BattleId", in.tables.TbBattle, level.BattleId);
        in.OptionalLink("Egg", in.tables.TbEgg, level.Egg);
        const int next = level.Id < std::ssize(levels) ? level.Id + 1 : 0;
        in.Require(level.NextId == next, "NextId must be {}", next);
    });
}

}  // namespace

void CheckFights(Inspector& inspector) {
    CheckArms(inspector);
    CheckSkills(inspector);
    CheckNpcs(inspector);
    CheckBattles(inspector);
    CheckLevels(inspector);
}

}  // namespace Bake
