/*
 * Answers the pilot's questions about the running game, as JSON, as text or as yes and no. Start
 * puts replacement tables in place and starts the game; most of the rest goes through the player's
 * component to the record or the current scene. The fight is timed from outside: FollowTheFight
 * notes state and times in one shared clock, and FightState and FightAsJson read it, so their
 * answers are as fresh as its last call.
 */
#include "pilot/Game.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/StartGame.h"
#include "combat/combatant/CombatContext.h"
#include "combat/combatant/CombatEntity.h"
#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/asset/Assets.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/battle/fighters/BattleEntity.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/player/PlayerComponent.h"
#include "game/player/save/SaveText.h"
#include "game/unit/UnitComponent.h"
#include "pilot/Screens.h"
#include "shell/SoundComponent.h"
#include "view/unit/GameObjectComponent.h"

namespace Pilot::Game {

using namespace Engine;
using namespace Kivo;
using Fraymo::Combat::BattleState;
using Fraymo::Combat::CombatContext;

namespace {

/// The context keeps its clock to itself, so the fight is timed here, on the game clock that it runs on.
struct FightClock {
    BattleState state = BattleState::None;
    double begin = 0;
    double end = 0;
};

FightClock fightClock;

// Keeps the printed figures short: 1.23456 becomes 1235 thousandths, 1.235.
double RoundedToMilliseconds(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

// The file's name without its extension names the table, so a file Level.txt would replace the
// asset "Tables/Level".
void ReplaceTable(const std::filesystem::path& file) {
    const std::string path = "Tables/" + file.stem().string();
    // Loaded only to learn that the table exists. Otherwise a misspelt file name would add a new
    // asset and leave the real table as it was.
    if (!Assets::Load<TextAsset>(path)) {
        throw std::runtime_error(fmt::format("{}: the game has no table of that name", file.string()));
    }
    std::ifstream stream(file);
    const auto table = MakeRef<TextAsset>();
    table->text.assign(std::istreambuf_iterator<char>(stream), {});
    Assets::Add(path, table);
}

/// What a script calls the unit by: its coop index or its record's id. 0 for a building that has neither.
int ScriptId(const UnitComponent& units, const Unit& unit) {
    // The first list that knows the unit decides.
    for (const auto* ids : {&units.HeroIds, &units.EggIds, &units.CoopIds, &units.CurseCoopIds}) {
        if (const auto found = ids->find(unit.Id); found != ids->end()) {
            return found->second;
        }
    }
    return 0;
}

Json Describe(const Unit& unit, int id, Vec3 place) {
    // The names follow the order of the enumerators, here counted from UnitType::Player, so a new
    // one in the middle needs its name at the same place. A value outside the list makes `at`
    // throw; one below Player wraps round to a huge index and throws as well.
    static constexpr std::array kKinds{"player",    "hole",   "coop",      "egg",   "hero",
                                       "curseCoop", "cloner", "incubator", "house", "researchCenter"};
    static constexpr std::array kStates{"idle", "drag", "match"};
    // Rounded to three decimals as doubles. A float 1.1 that was merely widened would print as
    // 1.100000023841858.
    const glm::dvec3 position = glm::round(glm::dvec3(place) * 1000.0) / 1000.0;
    return {
        {"kind", kKinds.at(static_cast<size_t>(unit.type) - static_cast<size_t>(UnitType::Player))},
        {"id", id},
        {"position", {position.x, position.y, position.z}},
        {"state", kStates.at(static_cast<size_t>(unit.state))},
    };
}

/// It has health from the start of the fight on.
Json DescribeFighter(const Unit& unit) {
    const BattleEntity& fighter = *unit.GetComponent<BattleEntity>();
    // A fighter goes by its record's id and stands where its game object is, while UnitsAsJson
    // gives farm units the position of the unit itself.
    Json entry = Describe(unit, fighter.Record->Id, ObjectOf(unit)->Position());
    entry["side"] = unit.faction == Faction::Player ? "player" : "opponent";
    if (fighter.CombatEntity) {
        entry["health"] = fighter.CombatEntity->CurrentHealth.Value;
    }
    return entry;
}

}  // namespace

void Start(const Options& options) {
    // The tables come first, so that the game already finds the replacements while it starts.
    std::ranges::for_each(options.tables, ReplaceTable);
    StartGame(options.platformLogin ? LoginMode::Platform : LoginMode::Account);
}

Ref<Scene> CurrentScene() {
    const Ref<PlayerComponent> player = PlayerComponent::Instance;
    return IsAlive(player) ? PlayerComponentSystem::CurrentScene(*player) : nullptr;
}

bool IsChangingScene() {
    return Screens::IsShown("UILoading");
}

bool IsAskingToQuit() {
    const Screens::Widget question = Screens::Find("UICommonPopUpTips/text");
    // The pop-up alone is not enough: it must show the text of ConfirmQuit, so another question in
    // the same widget does not count.
    return question && Screens::TextOf(*question) == Language::GetString(LanguageID::ConfirmQuit);
}

std::string SaveText() {
    if (!IsAlive(PlayerComponent::Instance)) {
        throw std::runtime_error("nobody is logged in");
    }
    return Kivo::SaveText::Write(*PlayerComponent::Instance->Player);
}

void CheckRecord() {
    if (!IsAlive(PlayerComponent::Instance)) {
        return;
    }
    const Infos::Player& player = *PlayerComponent::Instance->Player;

    // The debug panel may take away more than there is.
    for (const auto& [id, goods] : player.GoodsDic) {
        if (goods->num < 0 && !GlobalConfigUtility::Setup().GM) {
            throw std::runtime_error(fmt::format("the player holds {} of the goods {}", goods->num, id));
        }
    }

    // Lives on between calls, so an unchanged save is not parsed again. That matters to the
    // monkey, which checks after every gesture.
    static std::string lastChecked;
    if (std::string stored = Engine::Prefs::GetString(player.Account); !stored.empty() && stored != lastChecked) {
        // Called only for the exception that a bad save causes; the result is dropped. As
        // lastChecked is set afterwards, a save that failed is tried again at the next call.
        Kivo::SaveText::Read(stored);
        lastChecked = std::move(stored);
    }
}

std::string UnitsAsJson() {
    Json list = Json::array();
    const Ref<Scene> scene = CurrentScene();
    // Without a scene both lookups are null, and the result is an empty list.
    if (const Ref<UnitComponent> farm = scene ? scene->GetComponent<UnitComponent>() : nullptr) {
        for (const Ref<Entity>& child : farm->Children()) {
            const Unit& unit = *child.As<Unit>();
            list.push_back(Describe(unit, ScriptId(*farm, unit), unit.Position()));
        }
    }
    if (const Ref<BattleUnitComponent> arena = scene ? scene->GetComponent<BattleUnitComponent>() : nullptr) {
        for (const Ref<Entity>& child : arena->Children()) {
            list.push_back(DescribeFighter(*child.As<Unit>()));
        }
    }
    return list.dump();
}

void FollowTheFight() {
    const CombatContext* context = CombatContext::Instance.Get();
    const BattleState state = context != nullptr ? context->State : BattleState::None;
    // Only a change of state sets a time, so begin is the first call that sees the fight running
    // and end the first that sees it over. Later calls in the same state leave both alone.
    if (state == BattleState::Running && fightClock.state != BattleState::Running) {
        fightClock.begin = Time::GameTime();
    } else if (state == BattleState::Exit && fightClock.state != BattleState::Exit) {
        fightClock.end = Time::GameTime();
    }
    // Stored last, because the tests above compare with the state of the previous call. Without a
    // context it falls back to None.
    fightClock.state = state;
}

std::string FightState() {
    switch (fightClock.state) {
        case BattleState::Running:
            return "running";
        case BattleState::Exit:
            // The context may have gone since the last FollowTheFight, so it is checked before Win
            // is read.
            return CombatContext::Instance && CombatContext::Instance->Win ? "won" : "lost";
        default:
            return "none";
    }
}

std::string FightAsJson() {
    Json fight{{"state", FightState()}};
    // A running fight is measured up to now and a finished one up to its stored end, so the figure
    // stops growing: from 12.0 to 45.5 it stays 33.5. In other states there are no seconds.
    if (fightClock.state == BattleState::Running) {
        fight["seconds"] = RoundedToMilliseconds(Time::GameTime() - fightClock.begin);
    } else if (fightClock.state == BattleState::Exit) {
        fight["seconds"] = RoundedToMilliseconds(fightClock.end - fightClock.begin);
    }
    return fight.dump();
}

std::vector<std::string> Playing() {
    std::vector<std::string> lines;
    const Ref<SoundComponent> sound = Kivo::Game::Scene()->GetComponent<SoundComponent>();
    // Without a sound component the loop goes over an empty map.
    for (const auto& [name, clip] : sound ? sound->clips : SoundComponent::ClipMap()) {
        if (clip && clip->IsPlaying()) {
            lines.push_back(fmt::format("{} volume {:g}{}{}", name, clip->Volume(), clip->Mute() ? " muted" : "",
                                        clip->GetAudioSource()->loop ? " looped" : ""));
        }
    }
    return lines;
}

}  // namespace Pilot::Game
