#pragma once

namespace Kivo {

/// Where the player's progress is reported. The platform session implements it.
class Analytics {
public:
    /// Null unless the player has logged in through the platform.
    static inline Analytics* Instance = nullptr;

    virtual void EventLevelUp(int level) = 0;

    /// A main-line level was won; the rest is what the player holds and has reached.
    virtual void EventMissionPass(int mission, int gold, int yuanbao, int level) = 0;

protected:
    ~Analytics() = default;
};

}  // namespace Kivo
