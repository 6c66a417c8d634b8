#pragma once

#include "framework/entity/Scene.h"

// What the player's record announces. A current scene is empty while there is none.

namespace Kivo::EventType {

/// A commit found that the player has risen to `Level`.
struct LevelUpgrade {
    Ref<Scene> CurrentScene;
    int Level = 0;
};

/// The goods `Id` changed by `Num`; with both 0, the chickens or the team changed.
struct ResouceUpdate {
    Ref<Scene> CurrentScene;
    int Id = 0;
    int Num = 0;
};

/// The record is about to be written.
struct SavePlayer {
    Ref<Scene> ZoneScene;
};

/// Writing the record has failed several times in a row. It is still being tried.
struct SavesFailing {
    Ref<Scene> ZoneScene;
};

}  // namespace Kivo::EventType

namespace Kivo::Events {

struct HeroRecast {
    Ref<Drom::Scene> Scene;
    int heroID = 0;
};

struct HeroRename {
    Ref<Drom::Scene> Scene;
    int heroID = 0;
};

/// The chicken has been removed from the record.
struct HeroDead {
    Ref<Drom::Scene> Scene;
    int heroID = 0;
};

/// An egg has joined the incubators.
struct DropEgg {
    Ref<Drom::Scene> Scene;
    int EggID = 0;
};

}  // namespace Kivo::Events
