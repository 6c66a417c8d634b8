/*
 * Loads the player's record when the component awakes, saves it while the game runs and once more
 * on destruction, and announces changes to it. Other code changes `Player`, notes what changed in
 * `updateFlag` and calls `CheckUpdate`, which publishes the events and asks for a save; `Update`
 * then writes it. `isLoaded` guards all writing: after a failed load the component holds only an
 * empty record, which must not replace the stored one.
 */
#include "game/player/PlayerComponent.h"

#include "config/Lookups.h"
#include "engine/storage/Prefs.h"
#include "framework/Game.h"
#include "game/player/Analytics.h"
#include "game/player/Goods.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Register.h"
#include "game/player/Saturating.h"
#include "game/player/save/SaveText.h"

namespace Kivo {
namespace {

constexpr int InitHeroNum = 1;
constexpr int64_t kAutosaveMs = 120'000;
constexpr int64_t kRetryMs = 5'000;
/// The first write and two more tries: a quick look at the file by another program is over by then.
constexpr int kFailedWritesToTell = 3;

void ReportLevel(int level) {
    if (Analytics::Instance != nullptr) {
        Analytics::Instance->EventLevelUp(level);
    }
}

Ref<Infos::Player> EmptyRecord(const std::string& account) {
    const auto player = MakeRef<Infos::Player>();
    player->Account = account;
    return player;
}

void InitPlayerBase(Infos::Player& player) {
    player.Level = 1;
    player.CreateTime = TimeHelper::ClientNowSeconds();
    ReportLevel(player.Level);
}

void InitHeros(PlayerComponent& self) {
    const std::vector<int>& ids = GlobalConfigUtility::Setup().InitHeroID;
    // Only the first four ids are used, as head, body, wing and tail; a shorter list would be read
    // past its end.
    if (ids.size() < PartType::MaxPart) {
        throw cfg::TableError("InitHeroID needs four parts");
    }
    for (int count = 0; count < InitHeroNum; ++count) {
        PlayerComponentSystem::AddNewHero(self, 0, HeroUtility::MakeParts({ids[0], ids[1], ids[2], ids[3]}));
    }
}

void CreatePlayer(PlayerComponent& self) {
    const cfg::setup::Setup& setup = GlobalConfigUtility::Setup();
    InitPlayerBase(*self.Player);
    InitHeros(self);
    self.Player->MainLine.levelId = setup.InitLevelID;
    PlayerComponentSystem::AddGoodsImpl(*self.Player, ResouceIDs::GOLD, setup.InitGoldNum);
    PlayerComponentSystem::AddGoodsImpl(*self.Player, ResouceIDs::YUANBAO, setup.InitDiamondNum);
}

/// A number or a null lies under the account, which another program may have put there. An empty text is a new player.
bool HoldsNoText(const std::string& account) {
    constexpr std::string_view kNoText = "no text";
    // The fallback comes back although the key exists, so the value is not text. `LoadData` asks
    // only after it has read an empty text, so a save that happens to equal the fallback is not
    // mistaken for this case.
    return Engine::Prefs::HasKey(account) && Engine::Prefs::GetString(account, kNoText) == kNoText;
}

void ReadPlayer(PlayerComponent& self, const std::string& text) {
    Log::Debug("load data: {}", text);
    const Ref<Infos::Player> player = SaveText::Read(text);

    // It goes back where it came from, whatever name the text carries.
    player->Account = self.Player->Account;
    // Idle gold that was never counted runs from the creation time, so a 0 here would make that
    // span begin at the zero of the clock.
    if (player->CreateTime == 0) {
        player->CreateTime = TimeHelper::ClientNowSeconds();
    }
    self.Player = player;
}

struct PlayerComponentAwakeSystem final : AwakeSystem<PlayerComponent, std::string> {
    void Awake(PlayerComponent& self, std::string account) override {
        // `LoadData` takes the account from this record, so it must exist first.
        self.Player = EmptyRecord(account);
        self.lastIncome = TimeHelper::ClientNow();
        PlayerComponentSystem::LoadData(self);
        // Set last: when loading throws, `Instance` does not come to point at a component without
        // a player.
        PlayerComponent::Instance = self;
    }
};

struct PlayerComponentUpdateSystem final : UpdateSystem<PlayerComponent> {
    void Update(PlayerComponent& self) override { PlayerComponentSystem::Update(self); }
};

struct PlayerComponentDestroySystem final : DestroySystem<PlayerComponent> {
    void Destroy(PlayerComponent& self) override { PlayerComponentSystem::SaveData(self); }
};

}  // namespace

Ref<PlayerComponent> PlayerComponentUtility::GetPlayerComponent(Scene& scene) {
    const Ref<Scene> zoneScene = SceneHelper::ZoneScene(scene);
    return zoneScene ? zoneScene->GetComponent<PlayerComponent>() : nullptr;
}

Ref<PlayerComponent> PlayerComponentUtility::PlayerOf(const Entity& entity) {
    return GetPlayerComponent(*entity.DomainScene());
}

void PlayerComponentSystem::LoadData(PlayerComponent& self) {
    const std::string account = self.Player->Account;
    try {
        const std::string text = Engine::Prefs::GetString(account);
        if (text.empty() && HoldsNoText(account)) {
            // Something is there, and a new player must not replace it.
            throw std::runtime_error(fmt::format("the save of {} holds no text", account));
        }
        if (text.empty()) {
            CreatePlayer(self);
        } else {
            ReadPlayer(self, text);
        }
        self.isLoaded = true;
    } catch (const std::exception&) {
        // `CreatePlayer` may have filled the record in part before it threw, so an empty one takes
        // its place.
        self.Player = EmptyRecord(account);
        self.isLoaded = false;
        std::throw_with_nested(std::runtime_error("the player's record cannot be loaded"));
    }
}

bool PlayerComponentSystem::SaveData(PlayerComponent& self) {
    if (!self.isLoaded) {
        return false;
    }
    // Published before the record is turned into text, so that what a handler has put into the
    // record by then is saved with it.
    Game::EventSystem().Publish(EventType::SavePlayer{self.DomainScene()});
    SaveText::Write(*self.Player, self.saveText);
    Engine::Prefs::SetString(self.Player->Account, self.saveText);
    return Engine::Prefs::Flush();
}

void PlayerComponentSystem::Update(PlayerComponent& self) {
    const int64_t now = TimeHelper::ClientNow();
    const int64_t waited = now - self.lastIncome;
    // Normally a requested save is due at the next update, and without a request after more than
    // 120 seconds. After a failed write only the 5-second wait counts, even if `Save` is set, so a
    // failing store is not tried on every update. `abs` lets the retry go ahead when the clock has
    // been set back far enough.
    const bool due = self.failedWrites > 0 ? std::abs(waited) > kRetryMs : self.updateFlag.Save || waited > kAutosaveMs;
    if (!due || !self.isLoaded) {
        return;
    }
    // Both are reset before the write: a change that a `SavePlayer` handler commits sets `Save`
    // again and keeps it. Clearing the request loses nothing on failure, because `failedWrites`
    // brings the retry.
    self.lastIncome = now;
    self.updateFlag.Save = false;
    if (SaveData(self)) {
        self.failedWrites = 0;
        self.toldOfFailedWrites = false;
        return;
    }
    // Told once for each run of failures. The first two only count; the third sets the mark and
    // publishes; later ones find the mark set. A successful write clears both, so a new run is
    // told again.
    if (++self.failedWrites >= kFailedWritesToTell && !std::exchange(self.toldOfFailedWrites, true)) {
        Game::EventSystem().Publish(EventType::SavesFailing{self.DomainScene()});
    }
}

void PlayerComponentSystem::CheckUpdate(PlayerComponent& self) {
    // Each change is taken off the queue before it is announced: a handler may queue more, or commit again.
    UpdateFlag& pending = self.updateFlag;
    pending.Save = true;
    if (std::exchange(pending.Level, false)) {
        const int level = self.Player->Level;
        Game::EventSystem().Publish(EventType::LevelUpgrade{CurrentScene(self), level});
        ReportLevel(level);
        // A level-up is announced alone. Chicken and goods changes stay queued for the next call.
        return;
    }
    if (std::exchange(pending.Hero, false)) {
        Game::EventSystem().Publish(EventType::ResouceUpdate{CurrentScene(self), 0, 0});
    }
    // The loop owns the old map, and handlers queue into a new one, so the iteration is not
    // disturbed.
    for (const auto& [id, num] : std::exchange(pending.Resouces, {})) {
        Game::EventSystem().Publish(EventType::ResouceUpdate{CurrentScene(self), id, num});
    }
}

void PlayerComponentSystem::UpdateResouceFlag(PlayerComponent& self, int id, int num) {
    if (num != 0) {
        // Changes to one id add up until the next announcement: +50 and then -20 give a single
        // event with 30.
        AddSaturating(self.updateFlag.Resouces[id], num);
    }
}

void PlayerComponentSystem::SetSetting(PlayerComponent& self, int id, int64_t value) {
    self.Player->Settings.IntSettings[id] = value;
}

// Nothing means never set, which a caller can tell from a stored 0.
std::optional<int64_t> PlayerComponentSystem::GetSetting(const PlayerComponent& self, int id) {
    const auto& settings = self.Player->Settings.IntSettings;
    const auto found = settings.find(id);
    return found != settings.end() ? std::optional(found->second) : std::nullopt;
}

bool PlayerComponentSystem::CompleteGuide(PlayerComponent& self, int guideID) {
    // `emplace` leaves an existing entry alone, so this is true only the first time a step is
    // completed.
    return self.Player->Guides.emplace(guideID, Infos::Guide{guideID}).second;
}

Ref<Scene> PlayerComponentSystem::CurrentScene(PlayerComponent& self) {
    const Ref<Scene> zoneScene = self.DomainScene();
    return zoneScene ? CurrentScenesComponentSystem::CurrentScene(*zoneScene) : nullptr;
}

void RegisterPlayer(TypeList& types) {
    types.Add<PlayerComponentAwakeSystem, PlayerComponentUpdateSystem, PlayerComponentDestroySystem>();
}

}  // namespace Kivo
