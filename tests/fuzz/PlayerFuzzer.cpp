// Any bytes under the account's key: the login is refused and the text stays, or every rule works on the record that
// loads. A rule may refuse by throwing; the sanitizers and the time limit catch the rest. What is stored afterwards
// reads back to the same text.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "config/cfg/Tables.h"
#include "engine/core/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/Prefs.h"
#include "framework/Game.h"
#include "framework/Init.h"
#include "framework/Register.h"
#include "framework/entity/IdGenerater.h"
#include "framework/entity/SceneFactory.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Collections.h"
#include "game/player/Eggs.h"
#include "game/player/FightPower.h"
#include "game/player/Goods.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/Incubators.h"
#include "game/player/Progress.h"
#include "game/player/Register.h"
#include "game/player/Team.h"
#include "game/player/save/SaveText.h"

namespace {

using namespace Kivo;
using namespace PlayerComponentSystem;

constexpr const char* kAccount = "fuzz";
/// Enough of each kind to reach every rule, few enough to stay fast.
constexpr int kEach = 8;

struct World {
    std::unique_ptr<Engine::Runtime> runtime;
    Ref<Scene> zoneScene;
};

/// Lives until the process ends, and is never torn down: the log is gone by the time static objects go.
World& TheWorld() {
    static World* world = new World;
    return *world;
}

/// False when the rule refused. A refusal is an answer too: the next rule goes on with the record.
bool Try(auto&& rule) {
    try {
        rule();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The first few keys of a container of the record, taken before the rules change it.
std::vector<int> SomeKeys(const auto& records) {
    std::vector<int> keys;
    for (const auto& entry : records) {
        if (std::ssize(keys) == kEach) {
            break;
        }
        keys.push_back(entry.first);
    }
    return keys;
}

void Play(PlayerComponent& self) {
    const Infos::Player& record = *self.Player;
    Try([&] { ClearTeam(self); });
    for (const int id : SomeKeys(record.Heros)) {
        Try([&] { GetHeroLevel(self, id); });
        Try([&] { PreHero(self, id), NextHero(self, id); });
        Try([&] { FightAttrsCalc::TotalFight(self, *GetHero(self, id)); });
        Try([&] { HeroUtility::IsSuper(*GetHero(self, id)); });
        Try([&] { AddEgg(self, {id}, 1); });
        Try([&] { AddTeamMember(self, id, {1.5f, -2.5f}); });
        Try([&] { RecastHero(self, id); });
        Try([&] { RenameHero(self, id, "\"\\\n\xFF"); });
    }
    Try([&] { GetTeamFight(self); });
    Try([&] { AddHero(self, 201, 102, 203, 104); });
    for (const int id : SomeKeys(record.Eggs)) {
        Try([&] { EggSpeed(self, id); });
        Try([&] { AddHeroByEgg(self, id); });
    }
    for (const int id : SomeKeys(record.Collections)) {
        Try([&] { UpgradeCollectionLevel(self, id, 1); });
    }
    for (const int id : {1, 2, 3}) {
        Try([&] { UnLockIncubator(self, id); });
        Try([&] { AddIncubatorEgg(self, 1); });
        Try([&] { IncubatorAdSpeed(self, id), IncubatorSpeed(self, id); });
        Try([&] { IncubatorFinish(self, id); });
    }
    Try([&] { AddCurseEgg(self); });
    Try([&] { AddExp(self, 1000); });
    Try([&] { GetTotalExp(self), GetHouseSlotNum(self), GetMaxHeroNum(self), PlayerUtility::IsFullHeros(self); });
    Try([&] { GetLevelReward(self, record.Level, LevelRewardFlags::DIAMOND_FLAG); });
    Try([&] { AddGoods(self, ResouceIDs::GOLD, 1'000'000), DelGoods(self, ResouceIDs::YUANBAO, 5); });
    Try([&] { CountOnlineReward(self), GetOnlineReward(self); });
    // One goes into the curse hole, the rest stay for the saves that grow from this one.
    if (!record.Heros.empty()) {
        Try([&] { RemoveHero(self, record.Heros.begin()->first); });
    }
    Try([&] { CheckUpdate(self); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    World& world = TheWorld();
    world.runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{.virtualClockMs = 1'800'000'000'000});
    cfg::SetCurrentTables(std::make_shared<const cfg::Tables>(
        cfg::FolderLoader(std::filesystem::path(KIVO_SOURCE_FOLDER) / "content/tables")));

    TypeList types;
    Drom::RegisterFramework(types);
    RegisterPlayer(types);
    Init::Launch(types);
    Drom::Game::Scene()->AddComponent<Drom::TimerComponent>();
    world.zoneScene = Drom::SceneFactory::CreateZoneScene(1, "Game", *Drom::Game::Scene());
    Drom::SceneFactory::CreateCurrentScene(Drom::IdGenerater::GenerateId(), 1, "Home",
                                           *world.zoneScene->GetComponent<Drom::CurrentScenesComponent>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::Prefs::SetString(kAccount, text);

    World& world = TheWorld();
    const Ref<PlayerComponent> player = world.zoneScene->AddComponent<PlayerComponent>(std::string(kAccount));
    const bool loaded = player->isLoaded;
    if (loaded) {
        Play(*player);
    }
    // A frame writes what was committed, and the next lets go of what the first disposed.
    world.runtime->Tick();
    world.zoneScene->RemoveComponent<PlayerComponent>();
    world.runtime->Tick();

    const std::string stored = Engine::Prefs::GetString(kAccount);
    if (!loaded && stored != text) {
        std::abort();
    }
    if (loaded && SaveText::Write(*SaveText::Read(stored)) != stored) {
        std::abort();
    }
    return 0;
}
