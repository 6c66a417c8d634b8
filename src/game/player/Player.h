#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/player/Hero.h"

/// The saved records. `Describe` lists a record's fields in the order of the stored text, and `kName` is its "_t"
/// there: both are part of the save format. Times are seconds of client time.
///
/// What screens and units hold on to (chickens, eggs, collections, slots) is shared through `Ref`: the holder sees
/// later changes, and can still read a record that has left the player's. Small records are plain values.
namespace Kivo::Infos {

/// Shared records by id. No entry is null.
template <class Record>
using RecordMap = std::map<int, Engine::Ref<Record>>;

/// The record under `id`, or nothing.
template <class Record>
Engine::Ref<Record> Find(const RecordMap<Record>& records, int id) {
    const auto found = records.find(id);
    return found != records.end() ? found->second : nullptr;
}

/// The record under `id`, made with that `Id` when there is none.
template <class Record>
Engine::Ref<Record> FindOrAdd(RecordMap<Record>& records, int id) {
    Engine::Ref<Record>& record = records[id];
    if (!record) {
        record = Engine::MakeRef<Record>();
        record->Id = id;
    }
    return record;
}

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr std::string_view kName = "Vector3";
    void Describe(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

/// An egg that lies in the yard, laid in a coop or thrown out by the curse hole.
struct Egg final : Engine::RefCounted {
    int Id = 0;
    int ConfigId = 0;
    int64_t CreateTime = 0;
    std::vector<int> Parents;
    PartMap Parts;         ///< Fixed when it is laid.
    int CoopPoint = 0;     ///< Index of its coop.
    bool Speeded = false;  ///< Ripe at once.
    Vector3 position;      ///< Where a curse egg landed.

    static constexpr std::string_view kName = "Egg";
    void Describe(auto& field) {
        field("Id", Id);
        field("ConfigId", ConfigId);
        field("CreateTime", CreateTime);
        field("Parents", Parents);
        field("Parts", Parts);
        field("CoopPoint", CoopPoint);
        field("Speeded", Speeded);
        field("position", position);
    }
};

struct Goods final : Engine::RefCounted {
    int Id = 0;  ///< One of `ResouceIDs`.
    int num = 0;

    static constexpr std::string_view kName = "Goods";
    void Describe(auto& field) {
        field("Id", Id);
        field("num", num);
    }
};

struct PartDNA {
    int Id = 0;  ///< Part model.

    static constexpr std::string_view kName = "PartDNA";
    void Describe(auto& field) { field("Id", Id); }
};

/// A combination of part models that the player has owned.
struct DNA final : Engine::RefCounted {
    int Id = 0;
    std::optional<std::string> Name;
    int64_t GetTime = 0;
    std::vector<PartDNA> Parts;  ///< Head, body, wing, tail.

    static constexpr std::string_view kName = "DNA";
    void Describe(auto& field) {
        field("Id", Id);
        field("Name", Name);
        field("GetTime", GetTime);
        field("Parts", Parts);
    }
};

/// The research record of one part model.
struct Collection final : Engine::RefCounted {
    int Id = 0;             ///< Part model.
    int Level = 0;          ///< Upgrades bought; the part level is one more.
    int GetCount = 0;       ///< Parts obtained.
    int MutationCount = 0;  ///< Those that were mutations, or the first.
    int64_t GetTime = 0;

    static constexpr std::string_view kName = "Collection";
    void Describe(auto& field) {
        field("Id", Id);
        field("Level", Level);
        field("GetCount", GetCount);
        field("MutationCount", MutationCount);
        field("GetTime", GetTime);
    }
};

/// Never created.
struct CloneSlot final : Engine::RefCounted {
    int Id = 0;
    int DnaId = 0;
    int64_t BeginTime = 0;
    int AdTimes = 0;
    bool Speeded = false;

    static constexpr std::string_view kName = "CloneSlot";
    void Describe(auto& field) {
        field("Id", Id);
        field("DnaId", DnaId);
        field("BeginTime", BeginTime);
        field("AdTimes", AdTimes);
        field("Speeded", Speeded);
    }
};

/// Exists once it is unlocked.
struct IncubatorSlot final : Engine::RefCounted {
    int Id = 0;
    int EggID = 0;          ///< Its incubator egg; 0 when empty.
    int64_t BeginTime = 0;  ///< When that egg went in.
    int AdTimes = 0;        ///< Advert speed-ups used on it.
    bool Speeded = false;   ///< Finished early.

    static constexpr std::string_view kName = "IncubatorSlot";
    void Describe(auto& field) {
        field("Id", Id);
        field("EggID", EggID);
        field("BeginTime", BeginTime);
        field("AdTimes", AdTimes);
        field("Speeded", Speeded);
    }
};

/// An egg in an incubator slot, or waiting for one.
struct IncubatorEgg final : Engine::RefCounted {
    int Id = 0;
    int ConfigId = 0;
    int64_t GetTime = 0;

    static constexpr std::string_view kName = "IncubatorEgg";
    void Describe(auto& field) {
        field("Id", Id);
        field("ConfigId", ConfigId);
        field("GetTime", GetTime);
    }
};

/// A cell of the battle grid.
struct GridPos {
    int X = 0;
    int Z = 0;

    static constexpr std::string_view kName = "GridPos";
    void Describe(auto& field) {
        field("X", X);
        field("Z", Z);
    }
};

struct TeamHero final : Engine::RefCounted {
    int Id = 0;              ///< The chicken.
    Engine::Ref<Hero> Info;  ///< Never set.
    GridPos Pos;

    static constexpr std::string_view kName = "TeamHero";
    void Describe(auto& field) {
        field("Id", Id);
        field("Info", Info);
        field("Pos", Pos);
    }
};

struct Team {
    RecordMap<TeamHero> heros;

    static constexpr std::string_view kName = "Team";
    void Describe(auto& field) { field("heros", heros); }
};

/// Never created.
struct Level {
    int Id = 0;
    int State = 0;

    static constexpr std::string_view kName = "Level";
    void Describe(auto& field) {
        field("Id", Id);
        field("State", State);
    }
};

struct MainLine {
    int levelId = 0;  ///< The level to beat next.
    std::map<int, Level> levels;

    static constexpr std::string_view kName = "MainLine";
    void Describe(auto& field) {
        field("levelId", levelId);
        field("levels", levels);
    }
};

/// By `SettingIDs`.
struct Settings {
    std::map<int, int64_t> IntSettings;
    std::map<int, std::string> StringSettings;

    static constexpr std::string_view kName = "Settings";
    void Describe(auto& field) {
        field("IntSettings", IntSettings);
        field("StringSettings", StringSettings);
    }
};

struct LevelReward {
    int Level = 0;
    int Flags = 0;  ///< The `LevelRewardFlags` claimed.

    static constexpr std::string_view kName = "LevelReward";
    void Describe(auto& field) {
        field("Level", Level);
        field("Flags", Flags);
    }
};

/// Idle gold that is counted but not collected.
struct OnlineReward {
    int64_t LastGetTime = 0;  ///< Counted up to here; 0 means since the player was created.
    int CountPeriod = 0;      ///< Minutes.
    int CountGold = 0;

    static constexpr std::string_view kName = "OnlineReward";
    void Describe(auto& field) {
        field("LastGetTime", LastGetTime);
        field("CountPeriod", CountPeriod);
        field("CountGold", CountGold);
    }
};

/// A finished step of the tutorial.
struct Guide {
    int id = 0;

    static constexpr std::string_view kName = "Guide";
    void Describe(auto& field) { field("id", id); }
};

/// Everything that is saved.
struct Player final : Engine::RefCounted {
    int64_t Id = 0;
    std::string Account;  ///< Also the key it is stored under.
    int Exp = 0;          ///< Within the current level.
    int Level = 0;
    int AutoId = 0;  ///< The last id given to an incubator egg,
    int AutoNo = 0;  ///< to a chicken or a yard egg,
    int DnaId = 0;   ///< and to a DNA record.
    int64_t CreateTime = 0;
    RecordMap<Hero> Heros;  ///< With those flagged `Deleted`.
    RecordMap<Egg> Eggs;
    RecordMap<Goods> GoodsDic;
    RecordMap<DNA> DNAs;
    RecordMap<Collection> Collections;  ///< By part model.
    RecordMap<CloneSlot> CloneSlots;
    RecordMap<IncubatorSlot> IncubatorSlots;
    RecordMap<IncubatorEgg> IncubatorEggs;
    Infos::Team Team;
    Infos::MainLine MainLine;
    Infos::Settings Settings;
    std::map<int, LevelReward> LevelRewards;  ///< By player level.
    Infos::OnlineReward OnlineReward;
    std::map<int, Guide> Guides;
    int CurseValue = 0;       ///< Gathered and not yet turned into curse eggs.
    int CurseTimes = 0;       ///< Curse eggs so far.
    int IncubationTimes = 0;  ///< Yard eggs so far; breeding gets dearer with it.
    int AddDnaNum = 0;
    int AddHouseSlotNum = 0;  ///< House slots bought.
    bool isFast = false;      ///< Battles run fast.

    static constexpr std::string_view kName = "Player";
    void Describe(auto& field) {
        field("Id", Id);
        field("Account", Account);
        field("Exp", Exp);
        field("Level", Level);
        field("AutoId", AutoId);
        field("AutoNo", AutoNo);
        field("DnaId", DnaId);
        field("CreateTime", CreateTime);
        field("Heros", Heros);
        field("Eggs", Eggs);
        field("GoodsDic", GoodsDic);
        field("DNAs", DNAs);
        field("Collections", Collections);
        field("CloneSlots", CloneSlots);
        field("IncubatorSlots", IncubatorSlots);
        field("IncubatorEggs", IncubatorEggs);
        field("Team", Team);
        field("MainLine", MainLine);
        field("Settings", Settings);
        field("LevelRewards", LevelRewards);
        field("OnlineReward", OnlineReward);
        field("Guides", Guides);
        field("CurseValue", CurseValue);
        field("CurseTimes", CurseTimes);
        field("IncubationTimes", IncubationTimes);
        field("AddDnaNum", AddDnaNum);
        field("AddHouseSlotNum", AddHouseSlotNum);
        field("isFast", isFast);
    }
};

}  // namespace Kivo::Infos
