#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/entity/Scene.h"
#include "game/player/Ids.h"
#include "game/player/Player.h"

/// The player's record on the zone scene: loading, committing and saving it. Its rules are the rest of
/// `PlayerComponentSystem`, by topic: Goods.h, Progress.h, Heroes.h, Collections.h, Eggs.h, Incubators.h and Team.h.
///
/// An operation changes the record at once and never waits. What the player should see is queued, and announced when
/// the caller commits with `CheckUpdate`. An operation that throws leaves the record as it was.
namespace Kivo {

/// What has changed since the last commit.
struct UpdateFlag {
    bool Level = false;             ///< The player has gained a level.
    bool Hero = false;              ///< The chickens or the team.
    bool Save = false;              ///< Write the record in the next frame.
    OrderedMap<int, int> Resouces;  ///< The sum of the changes by goods id.
};

/// Created with the account name. Check `isLoaded` afterwards.
struct PlayerComponent final : Entity, IAwake<std::string>, IUpdate, IDestroy {
    static inline Weak<PlayerComponent> Instance;  ///< The last one that loaded.

    Ref<Infos::Player> Player;
    UpdateFlag updateFlag;

    /// False when the save could not be read or a new player could not be made. `Player` is then empty and is never
    /// written, so the stored text stays as it is.
    bool isLoaded = false;

    int64_t lastIncome = 0;  ///< Client time in ms of the last write by `Update`.
    /// Writes by `Update` that failed in a row. The next write then comes soon, and not on every commit.
    int failedWrites = 0;
    bool toldOfFailedWrites = false;  ///< `SavesFailing` has been published since the last write that worked.
    std::string saveText;             ///< The text last written, whose room the next write reuses.
};

namespace PlayerComponentUtility {

/// From the zone scene or a current scene. Empty before the login.
Ref<PlayerComponent> GetPlayerComponent(Scene& scene);

/// The same from anything that lives in those scenes. Throws for an entity that is disposed.
Ref<PlayerComponent> PlayerOf(const Entity& entity);

}  // namespace PlayerComponentUtility

namespace PlayerComponentSystem {

/// Reads the account's save, or makes a new player when there is none or it is an empty text. Throws when neither
/// works, and for a save that is no text at all.
void LoadData(PlayerComponent& self);

/// Writes the record now. A failure is logged and gives false; the previous save stays.
bool SaveData(PlayerComponent& self);

/// Every frame: writes the record after a commit, and every two minutes. While writes fail, it tries again every few
/// seconds, and when they keep failing, it says so with `SavesFailing`: once, until a write works again.
void Update(PlayerComponent& self);

/// The commit. A level gain is announced alone: the other changes then wait for the next commit.
void CheckUpdate(PlayerComponent& self);

/// Queues a change of goods for the next commit.
void UpdateResouceFlag(PlayerComponent& self, int id, int num);

void SetSetting(PlayerComponent& self, int id, int64_t value);
std::optional<int64_t> GetSetting(const PlayerComponent& self, int id);

/// True the first time.
bool CompleteGuide(PlayerComponent& self, int guideID);

/// The scene that the player's events concern; empty while there is none.
Ref<Scene> CurrentScene(PlayerComponent& self);

}  // namespace PlayerComponentSystem

}  // namespace Kivo
