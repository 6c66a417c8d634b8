#pragma once

#include "bot/Career.h"
#include "bot/Stage.h"
#include "config/cfg/Progression.h"

namespace Bot {

/// Plays as a keen player does, with the player's own operations and at the player's prices. It fights its way
/// through the main line, and then breeds for the sets that it lacks.
class Farmer {
public:
    /// Writes what happens into `career`. Both must outlive it.
    Farmer(Stage& stage, Career& career);

    /// Three visits of twenty minutes. Days count from 1.
    void PlayDay(int day);

    /// The last level is won and every set has been owned.
    bool IsDone() const;

private:
    void PlayVisit();

    // The things to do. Each lets its time pass, or gives false when there is no call for it now.
    bool ClaimLevelRewards();
    bool HatchAnEgg();
    bool EmptyAnIncubator();
    bool BuyAnIncubator();
    bool HurryAnIncubator();
    bool Research();
    bool Breed();
    bool Recast();
    bool Battle();
    bool CollectIdleGold();

    /// Feeds a chicken to the curse hole when the yard is full. False when it stays full.
    bool MakeRoom();
    void NoteHatch();
    void FormTeam();

    /// A lost level waits for a stronger team.
    bool IsWorthFighting() const;
    bool IsSavingForResearch() const;
    bool HasWonAll() const;
    std::optional<int> FreeCoop() const;
    int BreedingFee() const;
    bool Pay(cfg::goods::cost price);

    Stage& stage_;
    Kivo::PlayerComponent& player_;
    Career& career_;
    int64_t goldOnBreeding_ = 0;
    int64_t goldOnResearch_ = 0;
};

}  // namespace Bot
