#pragma once

#include "game/player/HeroUtility.h"
#include "game/player/PlayerComponent.h"
#include "support/FrameworkTest.h"
#include "support/TestTables.h"

namespace Kivo {

/// A new player on small tables.
///
/// Part models are 10 x set + slot, in the sets 1 (basic, with set skills), 2 (ranged) and 3 (whose body is cursed).
/// A part is its model's id when white, and that plus 300 when blue. Each rolls 10 attack, and 5 curse value.
/// Eggs 1 and 2 are normal, 9 is cursed. Pools are 10 x set + slot, and give that set's white part.
class PlayerTest : public Testing::FrameworkTest {
protected:
    PlayerTest();
    ~PlayerTest() override;

    /// Logs out, which saves, and in again.
    void LogIn(const std::string& account = "ann");

    cfg::setup::Setup& Parameters() { return Testing::Edit(tables->TbSetup, 0); }
    Ref<Infos::Hero> AddChicken(const HeroUtility::SlotIds& parts = {11, 12, 13, 14});
    void Skip(int64_t seconds) { Engine::Time::ShiftDeviceClock(seconds * 1000); }
    std::string Text() const;

    /// The events since the last call: "level 2", "goods 1 +5", "dead 3", "saves failing"...
    static std::vector<std::string> TakeEvents();

    /// Runs inside each of those events.
    static inline std::function<void()> onEvent;

    Testing::TestTables tables;
    Ref<PlayerComponent> player;
    Ref<Infos::Player> record;

private:
    template <class Event>
    struct Recorder;
};

}  // namespace Kivo
