/*
 * Works out a chicken's skeleton type, weight, skills, attributes, description and curse value
 * from its parts and the config tables. `InitHeroHeroType` has to run first, because the skills
 * and the type attributes are looked up by the `hero.Type` that it writes. Attributes and curse
 * value are added to what the record already holds, so running those steps twice on one chicken
 * counts them twice.
 */
#include "game/player/Derivation.h"

#include <algorithm>

#include "config/NumericType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/player/HeroUtility.h"
#include "game/player/Ids.h"
#include "game/player/Saturating.h"

namespace Kivo {
namespace {

using Engine::Random::Range;

constexpr int kBasicSkeleton = static_cast<int>(cfg::arms::SkeletonType::BASICE);

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A model counts only in its own slot: set {5, 6, 7, 8} against models {6, 5, 7, 8} gives 2.
int CountWorn(const cfg::chicken::Chicken& set, const HeroUtility::SlotIds& models) {
    int worn = 0;
    for (size_t index = 0; index < models.size(); ++index) {
        worn += set.ModelId.BySlot()[index] == models[index] ? 1 : 0;
    }
    return worn;
}

}  // namespace

cfg::Row<cfg::partmodel::Partmodel> PlayerUtility::GetPartModel(int partID) {
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Engine::Log::Warning("part config not found: {}", partID);
        return nullptr;
    }
    const auto model = PartmodelConfigUtility::GetConfig(part->ModelId);
    if (!model) {
        Engine::Log::Warning("part model config not found: {}", partID);
    }
    return model;
}

PlayerUtility::PartSkeleton PlayerUtility::GetSkeletonType(int partID) {
    const auto model = GetPartModel(partID);
    if (!model) {
        return {.skeletonID = kBasicSkeleton};
    }
    return {.skeletonID = static_cast<int>(model->SkeletonTypeId),
            .isCursed = model->PartType < cfg::part::type::head || model->PartType > cfg::part::type::tail};
}

int PlayerUtility::GetSkeletonType(int headID, int bodyID, int wingID, int tailID) {
    int type = kBasicSkeleton;
    // A cursed part returns at once, even after an earlier part has set `type`. If the head has a
    // normal, non-basic skeleton 5 and the wing a cursed skeleton 9, the result is 9.
    for (const int partID : {headID, bodyID, wingID, tailID}) {
        const PartSkeleton part = GetSkeletonType(partID);
        if (part.isCursed) {
            return part.skeletonID;
        }
        if (type == kBasicSkeleton) {
            type = part.skeletonID;
        }
    }
    return type;
}

int PlayerUtility::GetModelType(const Infos::PartMap& parts) {
    const auto [head, body, wing, tail] = HeroUtility::GetPartIDs(parts);
    return GetSkeletonType(head, body, wing, tail);
}

std::vector<int> PlayerUtility::GetReleaseSkillID(int skeletonType, const Infos::PartMap& parts) {
    std::vector<int> skills;
    const HeroUtility::SlotIds models = HeroUtility::GetModelIDs(parts);
    for (const cfg::chicken::Chicken& set : ChickenConfigUtility::GetConfigs()) {
        const int worn = CountWorn(set, models);
        // Two pairs from different sets earn both pair skills. A set worn in `MaxPart` slots
        // passes both tests and gives its two-piece and its four-piece skill.
        if (worn >= 2) {
            skills.push_back(set.TwoSkill);
        }
        if (worn == PartType::MaxPart) {
            skills.push_back(set.FourSkill);
        }
    }
    for (const int partID : HeroUtility::GetPartIDs(parts)) {
        skills.push_back(PartConfigUtility::GetConfigs().Get(partID).ReleaseSkill);
    }
    // A 0 in a set or part row means no skill and must not reach the list.
    std::erase(skills, 0);

    if (const auto arms = ArmsConfigUtility::GetConfig(skeletonType)) {
        skills.insert(skills.end(), arms->TalentSkill.begin(), arms->TalentSkill.end());
    }
    ReplaceSkill(skills);
    return skills;
}

std::vector<int> PlayerUtility::ReplaceSkill(std::vector<int>& skillIDs) {
    // `std::exchange` empties the list and hands the loop its old contents, so each id returns at
    // its first position: {4, 7, 4} becomes {4, 7}.
    for (const int id : std::exchange(skillIDs, {})) {
        if (!Contains(skillIDs, id)) {
            skillIDs.push_back(id);
        }
    }

    std::vector<int> removed;
    for (const auto& row : SkillReplaceConfigUtility::GetConfigs()) {
        // Rows act in table order on the shrinking list, so a skill that is already gone
        // supersedes nothing. Take {1, 2, 3}, where 2 supersedes 1 and 3 supersedes 2: in that row
        // order only 3 is left, in the reverse order 1 stays too.
        if (Contains(skillIDs, row.ReplaceId) && std::erase(skillIDs, row.SkillId) > 0) {
            removed.push_back(row.SkillId);
        }
    }
    return removed;
}

void PlayerUtility::AddAttribute(Infos::AttributeMap& attributes, int id, float amount) {
    attributes.try_emplace(id, Infos::Attribute{.Id = id}).first->second.Value += amount;
}

void PlayerUtility::RollAttribute(Infos::AttributeMap& attributes, int attributeRowID) {
    const auto& row = AttributesConfigUtility::GetConfigs().Get(attributeRowID);
    AddAttribute(attributes, static_cast<int>(row.AttributesType), Range(row.Min, row.Max));
}

void PlayerComponentSystem::InitHeroHeroType(Infos::Hero& hero) {
    hero.Type = PlayerUtility::GetModelType(hero.Parts);
    if (const auto arms = ArmsConfigUtility::GetConfig(hero.Type)) {
        hero.Weight = Range(arms->Weight.Minweight, arms->Weight.Maxweight);
    } else {
        Engine::Log::Warning("army config not found: {}", hero.Type);
    }
}

void PlayerComponentSystem::InitHeroDesc(Infos::Hero& hero) {
    if (!hero.Desc.empty()) {
        return;
    }
    std::map<int, std::vector<int>> wordsByOrder;
    // The map sorts the groups by `Order`, so the description gets one random word per order,
    // lowest first. A group exists only once it holds a word, so none is empty.
    for (const auto& word : RandomWordsConfigUtility::GetConfigs()) {
        wordsByOrder[word.Order].push_back(word.Id);
    }
    for (const auto& [order, words] : wordsByOrder) {
        hero.Desc.push_back(words[Range(0, static_cast<int>(words.size()))]);
    }
}

void PlayerComponentSystem::InitHeroSkill(Infos::Hero& hero) {
    for (const int id : PlayerUtility::GetReleaseSkillID(hero.Type, hero.Parts)) {
        hero.Skills.emplace(id, Infos::Skill{.Id = id});
    }
}

void PlayerComponentSystem::InitHeroAttrs(Infos::Hero& hero) {
    InitHeroTypeAttrs(hero);
    for (auto& [slot, part] : hero.Parts) {
        InitHeroPartAttr(part);
    }
}

void PlayerComponentSystem::InitHeroTypeAttrs(Infos::Hero& hero) {
    const auto& arms = ArmsConfigUtility::GetConfigs().Get(static_cast<cfg::arms::SkeletonType>(hero.Type));
    hero.Side = arms.Side;
    PlayerUtility::AddAttribute(hero.Attributes, NumericType::Speed, static_cast<float>(arms.BattleMoveSpeed));
    // Without a normal attack, the attack fields keep their old values and neither range nor
    // attack speed is added.
    if (arms.AttacktSkill == 0) {
        return;
    }

    const auto& attack = ArmsNormalSkillConfigUtility::GetConfigs().Get(arms.AttacktSkill);
    PlayerUtility::AddAttribute(hero.Attributes, NumericType::AttackRange, attack.AttackDistance);
    PlayerUtility::AddAttribute(hero.Attributes, NumericType::AttackSpeed, static_cast<float>(attack.SkillCD));
    hero.AttackId = attack.Id;
    hero.AttackType = static_cast<int>(attack.Remote);
    hero.Flags = static_cast<int>(attack.TargetPos);
}

void PlayerComponentSystem::InitHeroPartAttr(Infos::Part& part) {
    const cfg::part::Part& row = PartConfigUtility::GetConfigs().Get(part.Id);
    std::vector<int> rolls = row.QualityAttributes;
    const int available = static_cast<int>(rolls.size());
    // Quality 1 or lower gives no extra roll; quality 3 gives two.
    const int extras = std::max(static_cast<int>(row.PartQuality), 1) - 1;
    if (extras > available) {
        throw cfg::TableError(fmt::format("part {} needs {} quality attributes", row.Id, extras));
    }

    // A partial shuffle of the copied list, so no entry is drawn twice and the table row stays as
    // it is. From {11, 12, 13, 14} with two extras, picking index 2 and then 3 leads to {13, 14,
    // 11, 12}, and the resize keeps {13, 14}.
    for (int drawn = 0; drawn < extras; ++drawn) {
        std::swap(rolls[drawn], rolls[Range(drawn, available)]);
    }
    rolls.resize(extras);
    rolls.insert(rolls.end(), row.BaseAttributes.begin(), row.BaseAttributes.end());
    for (const int attributeRowID : rolls) {
        PlayerUtility::RollAttribute(part.Attributes, attributeRowID);
    }
}

void PlayerComponentSystem::InitHeroCurseValue(Infos::Hero& hero) {
    for (const auto& [slot, part] : hero.Parts) {
        const cfg::part::curse& curse = PartConfigUtility::GetConfigs().Get(part.Id).Curse;
        AddSaturating(hero.CurseValue, Range(curse.Min, curse.Max));
    }
}

}  // namespace Kivo
