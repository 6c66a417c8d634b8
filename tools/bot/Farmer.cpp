/*
 * Plays an account in visits: each visit is a loop that tries the possible actions in a fixed
 * order of priority until twenty minutes of stage time have gone. The actions change the player's
 * record through the game's own operations, move the clock on with `stage_.Pass` and note results
 * in `career_`. Two entries there steer later choices: the last visit is the current one, and the
 * last fight decides whether to fight or recast. The two gold totals balance research against
 * breeding. Days must be played in rising order, since the clock is only moved forward.
 */
#include "bot/Farmer.h"

#include "bot/Flock.h"
#include "config/Lookups.h"
#include "game/player/Eggs.h"
#include "game/player/Goods.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"
#include "game/player/PartProgress.h"
#include "game/player/Progress.h"
#include "game/player/Team.h"
#include "ui/chicken/incubator/Incubation.h"
#include "view/cells/UINumericHelper.h"

namespace Bot {

using namespace Kivo;
using namespace PlayerComponentSystem;

namespace {

constexpr Seconds kVisitLength = 20 * kMinute;
// Offsets from the start of a day. They must rise, because PlayDay can wait for a later moment but
// not go back to an earlier one.
constexpr Seconds kVisitStarts[] = {0, 5 * kHour, 12 * kHour};

/// What each thing costs a player who reads the popups and waits for the chickens to walk.
namespace Takes {
constexpr Seconds kFirstLook = 40;  ///< Logging in and following the guide.
constexpr Seconds kCollecting = 5;
constexpr Seconds kBreeding = 12;
constexpr Seconds kHatching = 10;
constexpr Seconds kFeedingTheHole = 8;
constexpr Seconds kBuying = 8;      ///< Research, a recast, an incubator or its time.
constexpr Seconds kFormingUp = 15;  ///< The way to the arena too.
constexpr Seconds kResultScreen = 8;
constexpr Seconds kWatching = 10;  ///< Between two looks for something to do.
}  // namespace Takes

constexpr int kCoops = 4;
constexpr int kBreedingsPerVisit = 30;  ///< About as many as there is time for.
constexpr int kMinutesWorthCollecting = 5;

/// How much stronger the team must be for another try: in the same visit, and in a later one.
constexpr double kGainToRetryAtOnce = 1.08;
constexpr double kGainToRetryLater = 1.0;

/// Melee chickens stand in front and ranged ones behind them, each row filled from the middle.
constexpr int kColumns[] = {2, 1, 3, 0, 4};
constexpr int kMeleeRows[] = {3, 2};
constexpr int kRangedRows[] = {1, 0};

// Places 0 to 4 fill the first row and 5 to 9 the second. Place 6 of the melee, for example, gets
// column 1 of row 2. From place 10 on the cells repeat, so one kind may have ten members at most.
Vec2 CellOf(std::span<const int, 2> rows, size_t place) {
    const size_t row = std::min(place / std::size(kColumns), rows.size() - 1);
    return {kColumns[place % std::size(kColumns)], rows[row]};
}

bool IsRanged(const Infos::Hero& hero) {
    constexpr int kRanged = 2;
    return hero.AttackType == kRanged;
}

}  // namespace

// The tables must be loaded by now: the last key of the levels and the number of sets are read
// once and define when the career is complete.
Farmer::Farmer(Stage& stage, Career& career) : stage_(stage), player_(stage.Player()), career_(career) {
    career_.lastLevel = LevelConfigUtility::GetConfigs().DataMap().rbegin()->first;
    career_.setCount = static_cast<int>(ChickenConfigUtility::GetConfigs().DataMap().size());
}

void Farmer::PlayDay(int day) {
    for (const Seconds start : kVisitStarts) {
        // On day 2 the second visit is due at 86400 + 18000 = 104400 seconds. If the clock is
        // already past the due moment, nothing is waited and the visit starts at once.
        stage_.Pass(std::max<Seconds>((day - 1) * kDay + start - stage_.Now(), 0));
        PlayVisit();
    }
}

bool Farmer::IsDone() const {
    return HasWonAll() && career_.AllSets();
}

bool Farmer::HasWonAll() const {
    return career_.Fall(career_.lastLevel).has_value();
}

void Farmer::PlayVisit() {
    const bool isFirst = career_.visits.empty();
    // The entry must exist before any action runs, since hatching, research and fighting look at
    // `visits.back()`. The reference stays valid because nothing else adds a visit during the
    // loop.
    Visit& visit = career_.visits.emplace_back(Visit{.start = stage_.Now()});
    // Read before the loop, whose first action collects the idle gold. The first visit counts the
    // gold in hand instead.
    const int income = isFirst ? GetGoods(player_, ResouceIDs::GOLD) : PlayerUtility::GetEarnings(player_).goldNum;
    visit.couldBreed = income >= BreedingFee();
    if (isFirst) {
        stage_.Pass(Takes::kFirstLook);
    }

    // The time is checked only between actions, so the last one may run past the twenty minutes.
    while (stage_.Now() < visit.start + kVisitLength) {
        // The first action that gives true ends the round, and the next round starts again from
        // the left. An action further right gets its turn only when those before it have nothing
        // to do.
        const bool busy = CollectIdleGold() || ClaimLevelRewards() || Battle() || EmptyAnIncubator() || HatchAnEgg() ||
                          BuyAnIncubator() || Research() || Breed() || Recast() || HurryAnIncubator();
        if (!busy) {
            // Without this the clock would stand still in an idle round and the loop would not
            // end.
            stage_.Pass(Takes::kWatching);
        }
    }

    visit.end = stage_.Now();
    visit.rank = player_.Player->Level;
    visit.power = Flock::PowerOf(Flock::BestTeam(player_));
    visit.gold = GetGoods(player_, ResouceIDs::GOLD);
    visit.diamonds = GetGoods(player_, ResouceIDs::YUANBAO);
}

// Goods

bool Farmer::Pay(cfg::goods::cost price) {
    // Callers test this last in their conditions, so that nothing is taken when another condition
    // already rules the action out.
    return DelGoods(player_, price.Id, price.Num);
}

bool Farmer::CollectIdleGold() {
    // This action comes first in each round and reports success whenever it gets past this test.
    // With no threshold it would use up the whole visit.
    if (PlayerUtility::GetEarningsTimes(player_) < kMinutesWorthCollecting) {
        return false;
    }
    stage_.Pass(Takes::kCollecting);
    GetOnlineReward(player_);
    return true;
}

bool Farmer::ClaimLevelRewards() {
    // Claims one level for each call, the lowest open one first, so that each claim costs its own
    // time.
    for (int level = 1; level <= player_.Player->Level; ++level) {
        if (!IsGotLevelReward(player_, level, LevelRewardFlags::DIAMOND_FLAG)) {
            stage_.Pass(Takes::kCollecting);
            return ClaimLevelDiamonds(player_, level);
        }
    }
    return false;
}

// New chickens

int Farmer::BreedingFee() const {
    return UINumericHelper::GetMatchCostGold(player_.Player->IncubationTimes);
}

std::optional<int> Farmer::FreeCoop() const {
    for (int coop = 0; coop < kCoops; ++coop) {
        // Only an egg with parents takes up a coop; the CoopPoint of other eggs is ignored.
        const auto liesThere = [&](const auto& entry) {
            return !entry.second->Parents.empty() && entry.second->CoopPoint == coop;
        };
        if (std::ranges::none_of(player_.Player->Eggs, liesThere)) {
            return coop;
        }
    }
    return std::nullopt;
}

bool Farmer::Breed() {
    const std::optional<int> coop = FreeCoop();
    if (!coop || IsSavingForResearch()) {
        return false;
    }
    // After the main line the parent is chosen for the sets. When no missing set can be bred, the
    // strongest breeder serves as before.
    const Flock::Chicken forASet = HasWonAll() ? Flock::ParentForASet(player_) : nullptr;
    const Flock::Chicken parent = forASet ? forASet : Flock::BestParent(player_);
    const int fee = BreedingFee();
    if (!parent || !Pay({ResouceIDs::GOLD, fee})) {
        return false;
    }
    goldOnBreeding_ += fee;
    stage_.Pass(Takes::kBreeding);
    AddEgg(player_, {parent->Id}, *coop);
    return true;
}

bool Farmer::HatchAnEgg() {
    for (const auto& [id, egg] : player_.Player->Eggs) {
        // MakeRoom comes second, so a chicken is given up only for an egg that is ready. One hatch
        // for each call lets the visit check its time in between.
        if (PlayerUtility::GetRemainTime(*egg) == 0 && MakeRoom()) {
            AddHeroByEgg(player_, egg->Id);
            NoteHatch();
            return true;
        }
    }
    return false;
}

bool Farmer::EmptyAnIncubator() {
    for (const auto& [id, slot] : player_.Player->IncubatorSlots) {
        // An EggID of 0 marks an empty slot.
        const bool ripe = slot->EggID != 0 && UIIncubatorComponentSystem::GetRemainTime(*player_.Player, *slot) <= 0;
        if (ripe && MakeRoom()) {
            IncubatorFinish(player_, id);
            NoteHatch();
            return true;
        }
    }
    return false;
}

bool Farmer::BuyAnIncubator() {
    const Infos::Player& record = *player_.Player;
    // Slots are numbered from 1. Another is bought only when an egg has no incubator: with 2 slots
    // and 3 eggs slot 3 is bought, with 2 eggs none is.
    const int slot = static_cast<int>(record.IncubatorSlots.size()) + 1;
    if (slot > kIncubatorSlots || record.IncubatorEggs.size() <= record.IncubatorSlots.size()) {
        return false;
    }
    const std::optional<int> price = UIIncubatorComponentSystem::GetUnLockSlotCost(slot);
    if (!price || !Pay({ResouceIDs::YUANBAO, *price})) {
        return false;
    }
    stage_.Pass(Takes::kBuying);
    return UnLockIncubator(player_, slot);
}

/// Diamonds go to this only once all the incubators are bought.
bool Farmer::HurryAnIncubator() {
    const Infos::Player& record = *player_.Player;
    if (std::ssize(record.IncubatorSlots) < kIncubatorSlots) {
        return false;
    }
    for (const auto& [id, slot] : record.IncubatorSlots) {
        // An empty slot gets price 0 and is skipped. A slot that is too dear does not end the
        // search, as a later one may be cheaper.
        const int price = slot->EggID != 0 ? UIIncubatorComponentSystem::GetSpeedCost(record, *slot) : 0;
        if (price > 0 && Pay({ResouceIDs::YUANBAO, price})) {
            stage_.Pass(Takes::kBuying);
            return IncubatorSpeed(player_, id);
        }
    }
    return false;
}

bool Farmer::MakeRoom() {
    if (!PlayerUtility::IsFullHeros(player_)) {
        return true;
    }
    // When every chicken is needed or may not be deleted, the yard stays full and the egg waits.
    const Flock::Chicken spare = Flock::Spare(player_);
    if (!spare) {
        return false;
    }
    stage_.Pass(Takes::kFeedingTheHole);
    RemoveHero(player_, spare->Id);
    while (AddCurseEgg(player_)) {
        // The hole throws out every egg that is due.
    }
    return true;
}

// Call it after the chicken has joined the record, and only during a visit. Time passes first, so
// the noted moments include the hatching.
void Farmer::NoteHatch() {
    stage_.Pass(Takes::kHatching);
    career_.firstHatch = career_.firstHatch.value_or(stage_.Now());
    ++career_.visits.back().hatched;

    const std::vector<int> missing = Flock::MissingSets(player_);
    for (const cfg::chicken::Chicken& set : ChickenConfigUtility::GetConfigs()) {
        if (std::ranges::count(missing, set.Id) == 0) {
            // A set already noted keeps its first moment, because `emplace` leaves an existing key
            // alone.
            career_.sets.emplace(set.Id, stage_.Now());
        }
    }
}

// Stronger chickens

/// Research gets as much gold as breeding, but every visit hatches something first.
bool Farmer::IsSavingForResearch() const {
    // With 3000 gold spent on breeding and 2000 on research, breeding pauses once five chickens
    // have hatched in this visit. Equal totals do not pause it, so breeding goes first at the
    // start.
    return goldOnResearch_ < goldOnBreeding_ && career_.visits.back().hatched > kCoops && !HasWonAll() &&
           Flock::BestResearch(player_);
}

bool Farmer::Research() {
    const std::optional<int> model = HasWonAll() ? std::nullopt : Flock::BestResearch(player_);
    if (!model) {
        return false;
    }

    // It may run ahead of breeding only with gold that the coops cannot take.
    const cfg::goods::cost price = *PartProgress(*player_.Player, *model).sums.cost;
    // With a breeding fee of 100, research that lags behind must leave 100 gold over, and research
    // that is level or ahead must leave 3000.
    const int reserve = BreedingFee() * (goldOnResearch_ < goldOnBreeding_ ? 1 : kBreedingsPerVisit);
    if (GetGoods(player_, price.Id) < price.Num + reserve || !Pay(price)) {
        return false;
    }
    goldOnResearch_ += price.Num;
    stage_.Pass(Takes::kBuying);
    return UpgradeCollectionLevel(player_, *model, 1);
}

bool Farmer::Recast() {
    // Only a lost last fight calls for a recast; a win ends the spending on it.
    const bool hasLost = !career_.fights.empty() && !career_.fights.back().won;
    const Flock::Chicken chicken = hasLost ? Flock::WorthRecasting(player_) : nullptr;
    const auto price = chicken ? GetCloneCost(*chicken) : std::nullopt;
    if (!price || !Pay(*price)) {
        return false;
    }
    stage_.Pass(Takes::kBuying);
    return RecastHero(player_, chicken->Id);
}

// The main line

bool Farmer::IsWorthFighting() const {
    if (player_.Player->Level < GlobalConfigUtility::Setup().OpenBattleLevel || HasWonAll()) {
        return false;
    }
    if (career_.fights.empty() || career_.fights.back().won) {
        return true;
    }
    const Fight& lost = career_.fights.back();
    // After a loss at power 5000, another try in the same visit needs more than about 5400, while
    // a later visit needs only 5001.
    const double gain = lost.end >= career_.visits.back().start ? kGainToRetryAtOnce : kGainToRetryLater;
    return Flock::PowerOf(Flock::BestTeam(player_)) > lost.power * gain;
}

void Farmer::FormTeam() {
    ClearTeam(player_);
    // Separate counters let each kind start from the middle of its own front row, with the
    // strongest placed first.
    size_t melee = 0;
    size_t ranged = 0;
    for (const Flock::Chicken& chicken : Flock::BestTeam(player_)) {
        HeroUtility::SetFlag(*chicken, HeroFlagType::Battle);
        const Vec2 cell = IsRanged(*chicken) ? CellOf(kRangedRows, ranged++) : CellOf(kMeleeRows, melee++);
        AddTeamMember(player_, chicken->Id, cell);
    }
}

bool Farmer::Battle() {
    if (!IsWorthFighting()) {
        return false;
    }
    stage_.Pass(Takes::kFormingUp);
    // The team must stand before FightLevel, which records its power and size at the start.
    FormTeam();
    career_.fights.push_back(stage_.FightLevel());
    stage_.Pass(Takes::kResultScreen);

    // A new player watches the first fight at normal speed; a keen one then switches to double speed, which is kept.
    player_.Player->isFast = true;
    return true;
}

}  // namespace Bot
