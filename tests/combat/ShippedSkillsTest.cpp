/*
 * Plays the shipped skills and statuses in whole battles and checks that they can be obtained,
 * that their effects are handed out, and that fights end, repeat by seed and leave nothing behind.
 * Asset paths come from headings in the content files, skill ids from the tables. Listeners added
 * through onSeated tick off what a fight has shown, while RandomFight folds the state after each
 * tick into one number that two runs can compare.
 */
#include <fstream>
#include <regex>

#include "FightTest.h"
#include "combat/action/AssignEffectAction.h"
#include "combat/action/CureAction.h"
#include "combat/core/Chance.h"
#include "combat/core/MasterEntity.h"
#include "combat/skill/SpellAction.h"

namespace Fraymo::Combat {
namespace {

using testing::IsEmpty;

class ShippedSkills : public FightTest {
protected:
    /// The paths of all skills and statuses in content/skills.
    static std::set<std::string> AllAssets() {
        // A heading like "skill Skills/Foo: text" gives Skills/Foo. The whole line has to match,
        // so an indented one is passed over.
        const std::regex heading("(?:skill|status) (Skills/[^:]+):.*");
        std::set<std::string> paths;
        for (const auto& file : std::filesystem::directory_iterator(Testing::SourceFolder() / "content/skills")) {
            std::ifstream text(file.is_regular_file() ? file.path() : "");
            std::smatch match;
            for (std::string line; std::getline(text, line);) {
                if (std::regex_match(line, match, heading)) {
                    paths.insert(match[1]);
                }
            }
        }
        return paths;
    }

    // Five columns, with row 0 one and a half cells from the middle line. Slot 7 is column 2 of
    // row 1, so a monster stands at x 0, z 3.75. Slots 0 to 19 are on the field; slot 20 would be
    // at z 8.25, beyond the edge at 7.5.
    static Vec3 Place(bool isHero, int slot) {
        const int row = slot / 5;
        return Vec3(slot % 5 - 2, 0, (isHero ? -1 : 1) * (1.5f + static_cast<float>(row))) * kCell;
    }

    /// Fights with two random teams and gives a fingerprint of everything that happened.
    size_t RandomFight(uint64_t seed) {
        std::vector<int> allSkills;
        for (const auto& row : tables->TbSkill) {
            allSkills.push_back(row.Id);
        }

        // The wall clock counts whole milliseconds, and so repeats its steps every third tick.
        NextFight();
        // Moves on to a frame number that is a multiple of three: two ticks from 7 to 9, three
        // from 9 to 12.
        Tick(static_cast<int>(3 - Time::FrameCount() % 3));
        // Seeded only after the clearing and the ticks, or numbers drawn there would shift the
        // fight.
        Engine::Random::Seed(seed);
        for (const bool isHero : {true, false}) {
            for (int slot = 0, count = Engine::Random::Range(1, 7); slot < count; ++slot) {
                // Braces evaluate from left to right, so one seed deals the same skills again.
                // Equal draws fall together in the set, which leaves one to three of them.
                const std::set skills{Chance::AnyOf(allSkills), Chance::AnyOf(allSkills), Chance::AnyOf(allSkills)};
                Seat(isHero, {.position = Place(isHero, slot * 3),
                              .health = Engine::Random::Range(300.0f, 900.0f),
                              .critical = 0.2f,
                              .ranged = Chance::Happens(0.35f),
                              .skills = {skills.begin(), skills.end()}});
            }
        }

        size_t fingerprint = 0;
        const auto inspect = [&](const CombatEntity& unit) {
            const HealthPoint& health = unit.CurrentHealth;
            ASSERT_TRUE(health.Value >= 0 && health.Value <= health.MaxValue) << "seed " << seed;
            ASSERT_EQ(unit.IsDie(), health.Value == 0) << "seed " << seed;
            // Multiplying first makes the order count: shares of 2 and then 3 give 65, 3 and then
            // 2 give 95. Overflow simply wraps, as size_t is unsigned.
            fingerprint = fingerprint * 31 + std::hash<float>()(unit.Position.x + unit.Position.z) + health.Value;
        };
        const bool ended = FightToTheEnd([&] {
            for (const auto& [model, unit] : context->GameObject2Entitys) {
                inspect(*unit);
            }
        });
        EXPECT_TRUE(ended) << "seed " << seed;
        return fingerprint;
    }
};

// Starts from all skill ids and crosses off those that a set, a part or the talents of arms grant.
// Erasing an absent id does nothing, so a skill may have several sources.
TEST_F(ShippedSkills, EveryOneCanBeGotOrMet) {
    std::set<int> unplaced;
    for (const auto& skill : tables->TbSkill) {
        unplaced.insert(skill.Id);
    }
    for (const auto& set : tables->TbChicken) {
        unplaced.erase(set.TwoSkill);
        unplaced.erase(set.FourSkill);
    }
    for (const auto& part : tables->TbPart) {
        unplaced.erase(part.ReleaseSkill);
    }
    for (const auto& arms : tables->TbArms) {
        std::erase_if(unplaced, [&](int id) { return std::ranges::count(arms.TalentSkill, id) > 0; });
    }

    EXPECT_THAT(unplaced, IsEmpty());
}

TEST_F(ShippedSkills, EveryOneTakesEffectInAFightThatEnds) {
    std::set<std::string> unseen = AllAssets();
    // Effects are known by their address, so the assets loaded at the end must be the very objects
    // that the fights used.
    std::set<const Effect*> applied;
    onSeated = [&](CombatEntity& unit) {
        unit.Subscribe<AddStatusEvent>(
            [&](const AddStatusEvent& event) { unseen.erase(event.Status->StatusConfigObject->Path()); });
        unit.ListenActionPoint(ActionPointType::PostCauseDamage, [&](ActionExecution& action) {
            applied.insert(dynamic_cast<DamageAction&>(action).DamageEffect.Get());
        });
        unit.ListenActionPoint(ActionPointType::PostGiveCure, [&](ActionExecution& action) {
            applied.insert(dynamic_cast<CureAction&>(action).CureEffect.Get());
        });
        unit.ListenActionPoint(ActionPointType::PostGiveStatus, [&](ActionExecution& action) {
            applied.insert(dynamic_cast<AssignEffectAction&>(action).Effect.Get());
        });
        unit.ListenActionPoint(ActionPointType::PreSpell, [&](ActionExecution& action) {
            unseen.erase(dynamic_cast<SpellAction&>(action).SkillAbility->SkillConfig->Path());
        });
    };

    constexpr int kPlague = 2016;
    for (const auto& row : tables->TbSkill) {
        SCOPED_TRACE(row.AssetPath);
        NextFight();
        // Both sides get the same four: two sturdy fighters in front and two weak ranged ones
        // behind. Three of them carry the skill of the row.
        for (const bool isHero : {true, false}) {
            Seat(isHero, {.position = Place(isHero, 1), .health = 1500, .critical = 0.4f, .skills = {row.Id}});
            Seat(isHero, {.position = Place(isHero, 3), .health = 1500, .critical = 0.4f, .skills = {row.Id}});
            Seat(isHero, {.position = Place(isHero, 7), .attack = 30, .ranged = true, .skills = {kPlague}});
            Seat(isHero, {.position = Place(isHero, 15), .attack = 30, .ranged = true, .skills = {row.Id}});
        }
        EXPECT_TRUE(FightToTheEnd());
    }

    // Every effect that any asset lists has been handed out. The charge is the one skill that is no spell.
    for (const std::string& path : AllAssets()) {
        // A path is a skill or a status; the status is read only when the first load gives null.
        const auto skill = Engine::Assets::Load<SkillConfigObject>(path);
        const auto status = Engine::Assets::Load<StatusConfigObject>(path);
        for (const Ref<Effect>& effect : skill ? skill->Effects : status->Effects) {
            EXPECT_TRUE(applied.contains(effect.Get())) << path << ": " << effect->Label();
        }
        if (skill && skill->Id == SkillId::kRush) {
            unseen.erase(path);
        }
    }
    EXPECT_THAT(unseen, IsEmpty());
}

TEST_F(ShippedSkills, TheSameSeedGivesTheSameFight) {
    for (const uint64_t seed : {3, 4, 5}) {
        const size_t first = RandomFight(seed);
        // Another seed in between shows that the fingerprint can tell fights apart and that one
        // fight leaves no trace in the next.
        EXPECT_NE(RandomFight(seed + 100), first);
        EXPECT_EQ(RandomFight(seed), first);
    }
}

TEST_F(ShippedSkills, AThousandRandomFightsEndAndLeaveNothingBehind) {
    const auto census = [&] {
        NextFight();
        // Delayed work gets three seconds to finish before objects and components are counted.
        RunFor(3000);
        return std::pair(GameObject::Stage().ChildCount(), MasterEntity::Instance->AllComponents.size());
    };

    // The context gains components of its own with its first child and its first listener.
    AddHero();
    context->Subscribe<BattleBegunEvent>([](const BattleBegunEvent&) {});
    const auto before = census();

    for (uint64_t seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
        Time::SetTimeScale(seed % 2 == 0 ? 2 : 1);
        RandomFight(seed);
    }
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace Fraymo::Combat
