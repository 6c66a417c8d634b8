/*
 * Runs a battle from seating to result. AddEntity fills the seats, StartBattle starts the clock,
 * and each Update during the fight steps the seated combatants through their decision loop, checks
 * for the end and then advances the clock. GameOver publishes the result and empties the seats,
 * while Reset also destroys the combatants. The counts that decide the end are taken afresh from
 * the two seat maps.
 */
#include "combat/combatant/CombatContext.h"

#include "combat/combatant/CombatEntity.h"
#include "combat/combatant/DecisionLoop.h"
#include "combat/status/kinds/DeathStatuses.h"
#include "framework/Game.h"

namespace Fraymo::Combat {
namespace {

// Lets a fallen combatant with a pending rebirth count as alive, so that its side is not beaten
// before it rises.
bool IsAboutToRise(const CombatEntity& combatant) {
    for (const std::string_view id : {StatusAbilityType::Reborn, StatusAbilityType::InfiniteReborn}) {
        if (const auto rebirth = combatant.FindStatus<StatusReborn>(id); rebirth && rebirth->IsAboutToRise()) {
            return true;
        }
    }
    return false;
}

bool IsAliveInSeat(const Seats::value_type& seat) {
    return !seat.second->IsDie() || IsAboutToRise(*seat.second);
}

// A dead combatant that is still casting keeps the fight open without being alive: if it is the
// last hero, HeroCount is 1 and HeroAliveCount 0.
bool IsFighting(const Seats::value_type& seat) {
    return IsAliveInSeat(seat) || seat.second->IsSpelling();
}

int Count(const Seats& seats, bool (*counts)(const Seats::value_type&)) {
    return static_cast<int>(std::ranges::count_if(seats, counts));
}

}  // namespace

void CombatContext::Awake() {
    Instance = this;
    AddComponent<CombatActionManageComponent>();
    AddComponent<UpdateComponent>();
}

void CombatContext::OnDestroy() {
    Reset();
    Arena = nullptr;
    // Another context may have taken over Instance since, and must stay registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

Ref<CombatEntity> CombatContext::AddEntity(bool isHero, int seat) {
    Seats& seats = isHero ? HeroEntities : MonsterEntities;
    // Checked before the child is created, so a refused seat leaves no stray combatant behind.
    if (seats.contains(seat)) {
        throw std::logic_error(fmt::format("{} seat {} is taken", isHero ? "hero" : "monster", seat));
    }

    const Ref<CombatEntity> combatant = CreateChild<CombatEntity>();
    combatant->IsHero = isHero;
    combatant->SeatNumber = seat;
    seats.emplace(seat, combatant);
    return combatant;
}

int CombatContext::MaxSeatNumber(bool isHero) const {
    // A side without combatants gives 0.
    int highest = 0;
    for (const auto& [seat, combatant] : SideOf(isHero)) {
        highest = std::max(highest, seat);
    }
    return highest;
}

int CombatContext::HeroCount() const {
    return Count(HeroEntities, IsFighting);
}

int CombatContext::MonsterCount() const {
    return Count(MonsterEntities, IsFighting);
}

int CombatContext::HeroAliveCount() const {
    return Count(HeroEntities, IsAliveInSeat);
}

int CombatContext::MonsterAliveCount() const {
    return Count(MonsterEntities, IsAliveInSeat);
}

void CombatContext::StartBattle() {
    timer_.emplace(static_cast<float>(MaxTime));
    isTimeOut_ = false;
    Win = false;
    State = BattleState::Running;
    Publish(BattleBegunEvent{});
}

void CombatContext::Update() {
    if (State != BattleState::Running) {
        return;
    }

    // By position, because a step may seat a summon, which then has its turn in the same pass.
    for (const Seats* seats : {&HeroEntities, &MonsterEntities}) {
        for (int i = 0; i < std::ssize(*seats); ++i) {
            CombatEntity& combatant = *seats->begin()[i].second;
            Engine::Guarded([&] { DecisionLoop::FSM(*this, combatant); });
        }
    }

    // State is read again because the steps above may have changed it.
    if (State == BattleState::Running && CheckGameOver()) {
        GameOver();
    }
    if (timer_) {
        // The clock moves after the check, so a time-out ends the fight in the next Update.
        timer_->UpdateAsFinish(Time::DeltaTime(), [this] { OnTimeOut(); });
    }
}

bool CombatContext::CheckGameOver() const {
    return HeroCount() == 0 || MonsterCount() == 0 || isTimeOut_;
}

void CombatContext::GameOver() {
    // Set before the event goes out, so its handlers already find the battle over.
    State = BattleState::Exit;

    // Deaths decide the winner, but a hero may have risen again since the last one.
    Win = Win || (HeroAliveCount() > 0 && MonsterCount() == 0);
    Drom::Game::EventSystem().Publish(Kivo::Events::BattleFinish{DomainScene, Win});

    for (Seats* seats : {&HeroEntities, &MonsterEntities}) {
        // The exchange empties the seats before the first combatant is reset; the temporary map
        // keeps the combatants referenced meanwhile.
        for (const auto& [seat, combatant] : std::exchange(*seats, {})) {
            combatant->Reset();
        }
    }
}

void CombatContext::OnTimeOut() {
    // With EnableTimeOut off the clock runs out without effect. Otherwise the heroes win only if
    // no monster is alive, about to rise or still casting.
    if (EnableTimeOut && !IsGameOver()) {
        isTimeOut_ = true;
        Win = MonsterCount() == 0;
    }
}

void CombatContext::OnCombatEntityDead(CombatEntity& combatant) {
    // The seat stays filled, because the counts still have to ask the fallen about rebirth and
    // casting.
    combatant.State = States::Die;
    Drom::Game::EventSystem().Publish(Kivo::Events::BattleUnitDie{DomainScene, combatant});
}

void CombatContext::Reset() {
    State = BattleState::None;
    HeroEntities.clear();
    MonsterEntities.clear();
    GameObject2Entitys.clear();
    timer_.reset();
    isTimeOut_ = false;

    // GameOver may have emptied the seats before, so the combatants are found as children of the
    // context.
    for (const Ref<Entity>& combatant : GetTypeChildren<CombatEntity>()) {
        Destroy(*combatant);
    }
}

}  // namespace Fraymo::Combat
