/*
 * Builds the small world the player tests share: table rows with fixed rolls, a new player logged
 * in on them, and a list of the events sent. The constructor registers the types, fills the tables
 * and logs in, in that order, because a new player is made from the rows. Each Recorder turns its
 * event into a line of text in one shared list, which TakeEvents hands over and empties.
 */
#include "game/player/PlayerTest.h"

#include "game/player/Heroes.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Register.h"
#include "game/player/save/SaveText.h"

namespace Kivo {
namespace {

using cfg::arms::SkeletonType;
using cfg::attributes::AttributesType;
using cfg::item::EQuality;

// Shared by all recorders, so the lines keep the order in which events of different kinds were
// sent. It outlives a single test, so the fixture's destructor has to empty it.
std::vector<std::string> events;

std::string Line(const EventType::LevelUpgrade& event) {
    return fmt::format("level {}", event.Level);
}
std::string Line(const EventType::ResouceUpdate& event) {
    // The sign is always written, so a gain of 5 reads "+5" and an amount of 0 reads "+0".
    return fmt::format("goods {} {:+}", event.Id, event.Num);
}
std::string Line(const Events::HeroDead& event) {
    return fmt::format("dead {}", event.heroID);
}
std::string Line(const EventType::SavesFailing& /*event*/) {
    return "saves failing";
}

void AddParts(cfg::Tables& tables, int set, SkeletonType skeleton) {
    for (const int slot : PartType::kSlots) {
        const int model = 10 * set + slot;
        // Only model 32 is cursed, and its part type lies 4 above the normal body's. The other
        // parts of set 3 are ordinary, so 34 can be inherited.
        const bool cursed = set == 3 && slot == PartType::Body;
        tables.TbPartmodel.Add({.Id = model,
                                .PartType = static_cast<cfg::part::type>(cursed ? slot + 4 : slot),
                                .SkeletonTypeId = cursed ? SkeletonType::CURSE_BODY_CUBOID : skeleton});
        for (const auto& [id, quality] : {std::pair(model + 300, EQuality::BLUE), {model, EQuality::WHITE}}) {
            // The curse value has equal bounds and the one base attribute is the fixed attack, so
            // a white part always rolls the same. Three extras are enough for the two that a blue
            // part draws without repeating.
            tables.TbPart.Add({.Id = id,
                               .PartQuality = quality,
                               .Curse = {5, 5},
                               .ModelId = model,
                               .BaseAttributes = {1},
                               .QualityAttributes = {2, 3, 4}});
        }
        // The pool has this one part, so drawing from it is certain until a test adds rows.
        tables.TbPartpool.Add({.Id = model, .PoolId = model, .Weight = 1, .PartId = model});
    }
}

// Gives only set 1 a row of set skills, so chickens of the other sets get none.
void AddChickenRows(cfg::Tables& tables) {
    AddParts(tables, 1, SkeletonType::BASICE);
    AddParts(tables, 2, SkeletonType::BASICE_REMOTE);
    AddParts(tables, 3, SkeletonType::BASICE);
    for (const auto type : {SkeletonType::BASICE, SkeletonType::BASICE_REMOTE, SkeletonType::CURSE_BODY_CUBOID}) {
        tables.TbArms.Add(
            {.SkeletonType = type, .AttacktSkill = 1, .Side = 1, .BattleMoveSpeed = 2, .Weight = {9, 10}});
    }
    // The id is the AttacktSkill of the rows above, which is how a chicken comes by its range of
    // 1.5.
    tables.TbArmsnormalskill.Add({.Id = 1, .AttackDistance = 1.5f, .SkillCD = 1000});
    // Equal bounds make the roll certain. Only this attribute has a BattlePara, so four parts give
    // a fight power of exactly 40, whatever extras they roll.
    tables.TbAttributes.Add({.Id = 1, .AttributesType = AttributesType::atk, .Min = 10, .Max = 10, .BattlePara = 1});
    for (const int id : {2, 3, 4}) {
        tables.TbAttributes.Add({.Id = id, .AttributesType = static_cast<AttributesType>(id), .Min = 1, .Max = 2});
    }
    tables.TbChicken.Add({.Id = 1, .ModelId = {11, 12, 13, 14}, .TwoSkill = 72, .FourSkill = 64});
    tables.TbPartlevel.Add({.Id = 1, .Level = 1, .AddAtt = 3, .AddHp = 7});
    // Adds nothing, so a model at level 2 still shows just the 3 attack of the first row.
    tables.TbPartlevel.Add({.Id = 2, .Level = 2});
    // Two words share order 2, so a description has one fixed word and one drawn.
    for (const auto& [id, order] : {std::pair(1, 2), {2, 1}, {3, 2}}) {
        tables.TbRandomwords.Add({.Id = id, .Order = order});
    }
}

void AddEggRows(cfg::Tables& tables) {
    // The id serves as the quality too, so the quality drawn for a normal egg can be read from its
    // ConfigId.
    for (const int id : {1, 2}) {
        tables.TbEgg.Add({.Id = id,
                          .EggQuality = static_cast<EQuality>(id),
                          .EggType = cfg::egg::Type::normal,
                          .PartPool = {11, 12, 13, 14},
                          .VariationPartPool = {21, 22, 23, 24}});
    }
    tables.TbEgg.Add(
        {.Id = 9, .EggQuality = EQuality::WHITE, .EggType = cfg::egg::Type::curse, .PartPool = {31, 32, 33, 34}});
}

void AddProgressRows(cfg::Tables& tables) {
    // Several expected values in the tests come from here, such as the curse egg prices 50 and 80,
    // so a change breaks tests in other files. The first chicken has only three parts of set 1, so
    // it lacks the skill for all four.
    tables.TbSetup.Add({.CurseValueLimitID = {50, 80},
                        .NormalEggQualityProbID = {0, 1},
                        .InitHeroID = {11, 12, 13, 34},
                        .CurseEggQualityProbID = {1},
                        .InitLevelID = 1,
                        .InitGoldNum = 100,
                        .InitDiamondNum = 10,
                        .MaxCountEarningsTimes = 8});
    tables.TbLevel.Add({.Id = 1, .IdleGold = 3});
    for (const int level : {1, 2, 3, 4}) {
        // Diamon differs from level to level, so a total shows which levels were paid, while the
        // other values are the same in each row.
        tables.TbRank.Add(
            {.Id = level, .Exp = 10, .IncubationExp = 4, .ChickenMain = 2, .AddBarton = 1, .Diamon = level});
    }
}

}  // namespace

template <class Event>
struct PlayerTest::Recorder final : AEvent<Event> {
    void Run(const Event& event) {
        // The line is added before onEvent runs, so a callback that calls TakeEvents finds the
        // event it was called for.
        events.push_back(Line(event));
        // Calling an empty std::function throws, and most tests set none.
        if (onEvent) {
            onEvent();
        }
    }
};

// The base class gets the types through a callback and is built before the members, so the tables
// can only be filled in the body. LogIn comes last because it reads them.
PlayerTest::PlayerTest()
    : FrameworkTest([](TypeList& types) {
          RegisterPlayer(types);
          types.Add<Recorder<EventType::LevelUpgrade>, Recorder<EventType::ResouceUpdate>, Recorder<Events::HeroDead>,
                    Recorder<EventType::SavesFailing>>();
      }) {
    AddChickenRows(*tables);
    AddEggRows(*tables);
    AddProgressRows(*tables);
    LogIn();
}

// Both are static and would reach into the next test. The callback goes first, since this body
// runs before the members and the base are destroyed, and it may refer to variables of a test that
// has ended.
PlayerTest::~PlayerTest() {
    onEvent = nullptr;
    events.clear();
}

// Also serves the constructor, when there is no component to remove yet. Both members are set
// anew, so a test that holds heroes or slots across a call must fetch them again from record.
void PlayerTest::LogIn(const std::string& account) {
    zoneScene->RemoveComponent<PlayerComponent>();
    player = zoneScene->AddComponent<PlayerComponent>(account);
    record = player->Player;
}

// Rolls new parts and adds the chicken the normal way, so it also counts for DNA and collections.
Ref<Infos::Hero> PlayerTest::AddChicken(const HeroUtility::SlotIds& parts) {
    return PlayerComponentSystem::AddNewHero(*player, 0, HeroUtility::MakeParts(parts));
}

// The whole record in its saved form, so comparing two texts shows whether a failed call changed
// anything that is saved.
std::string PlayerTest::Text() const {
    return SaveText::Write(*record);
}

std::vector<std::string> PlayerTest::TakeEvents() {
    // Returns the old list and leaves an empty one, so no event is reported twice.
    return std::exchange(events, {});
}

}  // namespace Kivo
