#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "config/cfg/Chickens.h"
#include "config/cfg/Fighters.h"
#include "config/cfg/Levels.h"
#include "config/cfg/Progression.h"
#include "config/cfg/Setup.h"
#include "config/cfg/Table.h"

namespace cfg {

/// All of the design data. Game code reads it through config/Lookups.h.
struct Tables {
    /// Gives the JSON text of the table with this file name (no folder, no extension), or throws.
    using Loader = std::function<std::string(const std::string& file)>;

    /// Empty tables, for a test or a tool to fill.
    Tables() = default;

    /// Reads every table and links the rows. Throws a `TableError` that names the file, the row and the key.
    explicit Tables(const Loader& loader);

    Table<item::Item> TbItem;
    Table<clone::Clone> TbClone;
    Table<language::Language> TbLanguage;
    Table<battle::Battle> TbBattle;
    Table<setup::Setup> TbSetup;
    Table<arms::Arms> TbArms;
    Table<armsattachtype::Armsattachtype> TbArmsattachtype;
    Table<armsnormalskill::Armsnormalskill> TbArmsnormalskill;
    Table<attributes::Attributes> TbAttributes;
    Table<chicken::Chicken> TbChicken;
    Table<egg::Egg> TbEgg;
    Table<incubationCost::IncubationCost> TbIncubationCost;
    Table<level::Level> TbLevel;
    Table<npc::Npc> TbNpc;
    Table<npclevelattributes::NpcLevelAttributes> TbNpcLevelAttributes;
    Table<part::Part> TbPart;
    Table<partlevel::Partlevel> TbPartlevel;
    Table<partmodel::Partmodel> TbPartmodel;
    Table<partpool::Partpool> TbPartpool;
    Table<randomwords::Randomwords> TbRandomwords;
    Table<rank::Rank> TbRank;
    Table<skill::Skill> TbSkill;
    Table<skillAttributesIcon::SkillAttributesIcon> TbSkillAttributesIcon;
    Table<skillshowkv::Skillshowkv> TbSkillshowkv;
    Table<upperlimit::UpperLimit> TbUpperLimit;
    Table<diepoint::DiePoint> TbDiePoint;
    Table<skillrepalce::SkillReplace> TbSkillReplace;
    Table<skillNoshow::SkillNoShow> TbskillNoshow;

    /// Hands `translate` (text key, text -> translated text) every text that a row holds. Rows name their texts by
    /// language id and hold none of their own, so there is nothing to hand it.
    void TranslateText(const std::function<std::string(const std::string&, const std::string&)>& /*translate*/) const {}

    /// Calls `visit(file, table)` for every table, in load order.
    void ForEach(auto&& visit) {
        visit("item_tbitem", TbItem);
        visit("clone_tbclone", TbClone);
        visit("language_tblanguage", TbLanguage);
        visit("battle_tbbattle", TbBattle);
        visit("setup_tbsetup", TbSetup);
        visit("arms_tbarms", TbArms);
        visit("armsattachtype_tbarmsattachtype", TbArmsattachtype);
        visit("armsnormalskill_tbarmsnormalskill", TbArmsnormalskill);
        visit("attributes_tbattributes", TbAttributes);
        visit("chicken_tbchicken", TbChicken);
        visit("egg_tbegg", TbEgg);
        visit("incubationcost_tbincubationcost", TbIncubationCost);
        visit("level_tblevel", TbLevel);
        visit("npc_tbnpc", TbNpc);
        visit("npclevelattributes_tbnpclevelattributes", TbNpcLevelAttributes);
        visit("part_tbpart", TbPart);
        visit("partlevel_tbpartlevel", TbPartlevel);
        visit("partmodel_tbpartmodel", TbPartmodel);
        visit("partpool_tbpartpool", TbPartpool);
        visit("randomwords_tbrandomwords", TbRandomwords);
        visit("rank_tbrank", TbRank);
        visit("skill_tbskill", TbSkill);
        visit("skillattributesicon_tbskillattributesicon", TbSkillAttributesIcon);
        visit("skillshowkv_tbskillshowkv", TbSkillshowkv);
        visit("upperlimit_tbupperlimit", TbUpperLimit);
        visit("diepoint_tbdiepoint", TbDiePoint);
        visit("skillrepalce_tbskillreplace", TbSkillReplace);
        visit("skillnoshow_tbskillnoshow", TbskillNoshow);
    }

private:
    void Resolve();
};

/// Reads the tables from the files `<folder>/<file>.json`.
Tables::Loader FolderLoader(std::filesystem::path folder);

/// The tables that the lookups read. Throws while there are none.
const Tables& CurrentTables();

/// The config component calls this; so may a test or a tool that runs without one. Null unloads the tables.
void SetCurrentTables(std::shared_ptr<const Tables> tables);

}  // namespace cfg
