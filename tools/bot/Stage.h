#pragma once

#include <filesystem>

#include "bot/Career.h"
#include "engine/platform/Runtime.h"
#include "game/player/PlayerComponent.h"

namespace Bot {

/// The game without its screens and its farm: a new player's record, the arena and a virtual clock. The engine ticks
/// only in fights. There is one stage at a time.
class Stage {
public:
    /// `tables` is a folder of table files to play in place of the baked ones, or empty.
    Stage(const std::filesystem::path& assets, const std::filesystem::path& tables, uint64_t seed);

    Kivo::PlayerComponent& Player() const { return *player_; }

    Seconds Now() const;
    void Pass(Seconds time);

    /// Fights the current level with the saved team, at the speed that the player chose last. The game pays the rewards
    /// and moves on.
    Fight FightLevel();

private:
    void EnterArena();
    void TickUntil(const std::function<bool()>& done);

    Engine::Runtime runtime_;
    Engine::Weak<Kivo::PlayerComponent> player_;
    Engine::Weak<Drom::Scene> arena_;
};

}  // namespace Bot
