#include <fstream>

#include "app/EnterLobby.h"
#include "app/GameTest.h"
#include "app/platform/PlatformSdkComponent.h"
#include "app/platform/PlatformSdkDef.h"
#include "config/Lookups.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Progress.h"
#include "game/player/save/SaveText.h"
#include "shell/SceneBGM.h"
#include "shell/SceneChange.h"
#include "shell/SoundComponent.h"

namespace Kivo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
namespace Prefs = Engine::Prefs;

struct AccountLogin : GameTest {};

struct PlatformLogin : GameTest {
    /// As after a crash: the platform still has its session.
    void StartLoggedIn() {
        Start(LoginMode::Platform, [] { Prefs::SetInt("platform:session", 1); });
        RunFor(1000);
    }
};

struct Shell : GameTest {};

/// Sets settings of the platform's stand-in in the environment, for as long as it lives.
class PlatformSettings {
public:
    PlatformSettings(std::initializer_list<std::pair<const char*, const char*>> settings) {
        for (const auto& [name, value] : settings) {
            // setenv copies the value, so a temporary buffer will do for it. The name is kept as a
            // bare pointer for the destructor and has to outlive this object, as a literal does.
            setenv(name, value, /*overwrite=*/1);
            names_.push_back(name);
        }
    }
    // Variables are removed, not put back to an earlier value, so two living objects must not set
    // the same name: the first to go would clear it for both.
    ~PlatformSettings() {
        for (const char* name : names_) {
            unsetenv(name);
        }
    }
    // A copy's destructor would unset the variables while the original still counts on them.
    PlatformSettings(const PlatformSettings&) = delete;
    PlatformSettings& operator=(const PlatformSettings&) = delete;

private:
    std::vector<const char*> names_;
};

/// Sets the size of the screen, for as long as it lives.
struct ScreenSize {
    ScreenSize(int width, int height) { Engine::Screen::SetSize(width, height); }
    // Goes back to the default size, not to the one found at construction, so these objects are
    // not meant to be nested.
    ~ScreenSize() { Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

// Returns the raw bytes, without any translation of line ends. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The screen has to be open in the scene, because the UI that Get finds is dereferenced at once.
Engine::Rect ScreenRectOf(const Ref<Scene>& scene, std::string_view screen, std::string_view key) {
    const Ref<UI> ui = UIHelper::Get(scene, screen);
    return Engine::KeysOf(*ui->RootObject).Require(key)->GetComponent<Engine::RectTransform>()->ScreenRect();
}

TEST_F(AccountLogin, TheStoresOwnKeysAreNoAccountNames) {
    Start();
    // An account's record lies in the preferences under the bare account name, next to settings,
    // passwords and platform entries. A name equal to one of those keys, or starting like them,
    // would let a record and another entry overwrite each other.
    for (const char* name : {"cdkey", "MusicMute", "SoundMute", "SoundVolume", "password:100", "platform:0123"}) {
        Login(name);
        EXPECT_TRUE(IsAtLogin()) << name;
        EXPECT_FALSE(Player()) << name;
    }
}

TEST_F(AccountLogin, TheFirstPasswordBindsAndIsNotStored) {
    Start();
    // A login without a password leaves the account unbound, so after the restart the first
    // password given is accepted and from then on required.
    Login("hen");
    Start();
    Login("hen", "corn and barley");
    EXPECT_FALSE(IsAtLogin());
    Quit();
    // Searching the whole file covers every key under which the plain text could have been
    // written.
    EXPECT_THAT(ReadFile(data.path / "prefs.db"), Not(HasSubstr("corn and barley")));

    Start();
    // The empty password opened this account before it was bound; now it is refused like any wrong
    // one.
    for (const char* wrong : {"", "corn"}) {
        Login("hen", wrong);
        EXPECT_FALSE(Player());
    }
    Login("hen", "corn and barley");
    EXPECT_FALSE(IsAtLogin());
}

TEST_F(AccountLogin, ARefusalsTipLeavesTheFormClear) {
    Start();
    Login("hen", "corn and barley");
    Start();
    Login("hen", "corn");
    ASSERT_TRUE(IsAtLogin());
    ASSERT_TRUE(ZoneTip());

    // The wrong password has put the tip into the zone scene, where the login form is too, so both
    // rectangles are in the same screen coordinates and can be compared.
    const Engine::Rect tip = ScreenRectOf(ZoneScene(), UIType::UITips, "Toast");
    for (const std::string_view key : {"Account", "Password", "LoginBtn"}) {
        EXPECT_TRUE(tip.Intersection(ScreenRectOf(ZoneScene(), UIType::UILogin, key)).IsEmpty()) << key;
    }
}

TEST_F(AccountLogin, ASecondAccountReplacesTheFirstOnlyWhenItsRecordLoads) {
    // Puts a text that cannot be parsed where the record of the account "broken" is expected.
    Start(LoginMode::Account, [] { Prefs::SetString("broken", "{not a save"); });
    Login("first");
    // Changed only in memory. Reading 3 after the restart further down shows that the first
    // account's record was written although another account had taken its place.
    Player()->Player->Exp = 3;
    const Ref<Scene> firstFarm = CurrentScene();
    {
        Testing::ExpectedLog log;
        Login("broken", "secret");
        EXPECT_EQ(log.errors.size(), 1);
    }
    // The failed login must leave the first player, its component and its farm untouched; they may
    // go only once the next record has loaded.
    EXPECT_EQ(Player()->Player->Account, "first");
    EXPECT_EQ(PlayerComponent::Instance, Player());
    EXPECT_FALSE(firstFarm->IsDisposed());

    Login("second");
    EXPECT_EQ(Player()->Player->Exp, 0);
    EXPECT_TRUE(firstFarm->IsDisposed());

    Start();
    Login("first");
    EXPECT_EQ(Player()->Player->Exp, 3);
    // The unreadable record is kept as it was, not replaced by a fresh one, and the password
    // "secret" typed with it is not bound.
    EXPECT_EQ(Prefs::GetString("broken"), "{not a save");
    EXPECT_FALSE(Prefs::HasKey("password:broken"));
}

TEST_F(PlatformLogin, ARepeatedSuccessDoesNotEnterTheFarmAgain) {
    StartLoggedIn();
    const Ref<Scene> farm = CurrentScene();
    // Delivers the success a second time, as a platform may, while the farm is already open.
    PlatformSdkComponentSystem::OnAnitAddictionCallback(*PlatformSdkComponent::Instance,
                                                        {AntiAddictionCode::LoginSuccess});
    RunFor(100);
    // Entering again would dispose of the scene held here, so its survival shows that no second
    // change took place.
    EXPECT_FALSE(farm->IsDisposed());
}

TEST_F(PlatformLogin, WhileTheLimitHoldsThePlayerTheFarmsScreensAreHidden) {
    const PlatformSettings minor{{"KIVO_AGE_LIMIT", "12"}, {"KIVO_REMAIN_TIME", "0"}};
    StartLoggedIn();
    const Ref<UI> topBar = UIHelper::Get(CurrentScene(), UIType::UITopBar);
    const Ref<UI> home = UIHelper::Get(CurrentScene(), UIType::UIHome);
    // Hidden by hand before the limit strikes, to tell screens that the login screen hid from
    // those that were hidden already.
    home->Hide();
    RunFor(61'000);
    ASSERT_TRUE(IsAtLogin());
    EXPECT_FALSE(topBar->RootObject->IsActiveSelf());

    // A screen that the game opens by itself meanwhile is hidden before it is drawn or touched.
    PlayerComponentSystem::AddExp(*Player(), PlayerLevelConfigUtility::GetConfig(Player()->Player->Level)->Exp);
    // The experience added is just what the current level asks for, so this check raises the level
    // and opens the popup.
    PlayerComponentSystem::CheckUpdate(*Player());
    // A single tick, since the popup must be hidden by the first frame and not some frames later.
    Tick(1);
    const Ref<UI> popup = UIHelper::Get(CurrentScene(), UIType::UIPlayerUpSuc);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->RootObject->IsActiveSelf());

    // Only what the login screen hid comes back with its going.
    UIHelper::Remove(ZoneScene(), UIType::UILogin);
    EXPECT_TRUE(topBar->RootObject->IsActiveSelf());
    EXPECT_TRUE(popup->RootObject->IsActiveSelf());
    EXPECT_FALSE(home->RootObject->IsActiveSelf());
}

TEST_F(PlatformLogin, ALoginDuringTheTipOfARefusalIsNotLoggedOutByIt) {
    // The codes are used up in turn: the first login gets 1030, the second gets 500.
    const PlatformSettings nightThenDay{{"KIVO_RESULT_CODE", "1030,500"}};
    StartLoggedIn();
    ASSERT_TRUE(ZoneTip());
    PlatformSdkComponent& session = *PlatformSdkComponent::Instance;
    EXPECT_EQ(session.Status, PlatformSdkStatus::Error);

    PlatformSdkComponentSystem::Login(session, *ZoneScene(), /*autoLogin=*/true);
    // Outlasts the tip of the first refusal. A logout still pending from it would fire within this
    // time, set the status to Idle and remove the session key.
    RunFor(3000);
    EXPECT_EQ(session.Status, PlatformSdkStatus::Success);
    EXPECT_TRUE(Prefs::HasKey("platform:session"));
    EXPECT_FALSE(IsAtLogin());
}

TEST_F(PlatformLogin, ALongRefusalsTipStaysOnTheScreenAndClearOfTheButton) {
    std::string description;
    // size() counts bytes, not characters. The sentence has 62 bytes in UTF-8 (16 Chinese
    // characters of 3 and 14 ASCII ones), so 25 rounds give 1550.
    while (description.size() < 1500) {
        description += "现在不是游戏时间，先休息一下吧。Time for bed. ";
    }
    const PlatformSettings night{{"KIVO_RESULT_CODE", "1030"}, {"KIVO_RESULT_DESCRIPTION", description.c_str()}};
    for (const int height : {1170, 960}) {
        // Set before the start so that the screens are laid out for this height, and undone at the
        // end of each round.
        const ScreenSize screen(540, height);
        StartLoggedIn();
        ASSERT_TRUE(ZoneTip()) << height;
        const Engine::Rect tip = ScreenRectOf(ZoneScene(), UIType::UITips, "Toast");
        // Cutting the tip to the screen's area leaves it unchanged only if it lies wholly inside.
        EXPECT_EQ(tip.Intersection({Vec2(0), Vec2(540, height)}), tip) << height;
        EXPECT_TRUE(tip.Intersection(ScreenRectOf(ZoneScene(), UIType::UILogin, "LoginPlatform")).IsEmpty()) << height;
    }
}

TEST_F(PlatformLogin, AKnownRefusalLogsOutButLeavesTheFarmOpen) {
    using namespace AntiAddictionCode;
    // The last code, 7, stands for one the game does not know.
    for (const int code : {Logout, SwitchAccount, RealNameStop, NightStrict, OpenAlertTip, 7}) {
        // Each round needs a fresh start, because a known code removes the session key that the
        // next round begins with.
        StartLoggedIn();
        PlatformSdkComponentSystem::OnAnitAddictionCallback(*PlatformSdkComponent::Instance, {code});
        const bool known = code != 7;
        // A known code ends in Idle with the session key gone, an unknown one in Error with the
        // key kept. The farm stays open in both cases.
        EXPECT_EQ(PlatformSdkComponent::Instance->Status, known ? PlatformSdkStatus::Idle : PlatformSdkStatus::Error);
        EXPECT_EQ(Prefs::HasKey("platform:session"), !known) << code;
        EXPECT_FALSE(IsAtLogin()) << code;
    }
}

TEST_F(PlatformLogin, ARefusalAtNightShowsATipOnlyWhenItSaysSomethingAndLogsOutEither) {
    for (const char* description : {"Go to bed.", ""}) {
        const PlatformSettings night{{"KIVO_RESULT_CODE", "1030"}, {"KIVO_RESULT_DESCRIPTION", description}};
        StartLoggedIn();
        EXPECT_EQ(ZoneTip().has_value(), *description != '\0') << description;
        // Long enough for the tip to run out. With or without a tip, the refusal must end in a
        // logout.
        RunFor(2000);
        EXPECT_EQ(PlatformSdkComponent::Instance->Status, PlatformSdkStatus::Idle) << description;
        EXPECT_FALSE(Prefs::HasKey("platform:session")) << description;
    }
}

TEST(PlatformSdkDef, TheStandInsAnswersAreReadInTurnAndAWrongOneIsNamed) {
    struct Case {
        const char* codes;
        std::vector<int> read;
    };
    for (const auto& [codes, read] : {Case{"1095", {1095}}, Case{"1030,500", {1030, 500}}, Case{"", {500}}}) {
        const PlatformSettings settings{{"KIVO_RESULT_CODE", codes}};
        PlatformSdkDef::Read(true);
        EXPECT_EQ(PlatformSdkDef::Current().ResultCodes, read) << codes;
    }
    // A comma at either end leaves an empty item, and a wrong separator or a word is no number.
    // The message has to name the variable, so that whoever set it can find it.
    for (const char* wrong : {"1030,", ",500", "500;1030", "night"}) {
        const PlatformSettings settings{{"KIVO_RESULT_CODE", wrong}};
        EXPECT_THAT([] { PlatformSdkDef::Read(true); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr("KIVO_RESULT_CODE")))
            << wrong;
    }
    const PlatformSettings settings{{"KIVO_RESULT_DESCRIPTION", ""}};
    PlatformSdkDef::Read(true);
    EXPECT_EQ(PlatformSdkDef::Current().ResultDescription, "");
}

TEST(PlatformSdkDef, ANumberOutOfItsRangeIsRefusedWithTheRange) {
    struct Case {
        const char* name;
        const char* value;
        const char* range;  ///< Null when the value is taken.
    };
    // Values on both sides of the limits. 2147483 is the largest number of seconds whose
    // milliseconds, 2147483000, still fit into a 32-bit int; 2147484 would give 2147484000, above
    // 2147483647. The list of codes is checked item by item, so its second entry alone can fail.
    const Case cases[] = {
        {"KIVO_AGE_LIMIT", "-5", "from -1 to 2147483647"},
        {"KIVO_AGE_LIMIT", "-1", nullptr},
        {"KIVO_REMAIN_TIME", "1000000000000", "from -2147483648 to 2147483647"},
        {"KIVO_REMAIN_TIME", "-30", nullptr},
        {"KIVO_LATER_RESULT_SECONDS", "2147484", "from 0 to 2147483"},
        {"KIVO_LATER_RESULT_SECONDS", "-1", "from 0 to 2147483"},
        {"KIVO_LATER_RESULT_SECONDS", "2147483", nullptr},
        {"KIVO_RESULT_CODE", "1030,5000000000", "from -2147483648 to 2147483647"},
    };
    for (const auto& [name, value, range] : cases) {
        const PlatformSettings settings{{name, value}};
        if (range) {
            // For the first case the message must contain "KIVO_AGE_LIMIT: expected a whole number
            // from -1 to 2147483647, not".
            EXPECT_THAT([] { PlatformSdkDef::Read(true); },
                        testing::ThrowsMessage<std::invalid_argument>(
                            HasSubstr(fmt::format("{}: expected a whole number {}, not", name, range))))
                << name << '=' << value;
        } else {
            EXPECT_NO_THROW(PlatformSdkDef::Read(true)) << name << '=' << value;
        }
    }
    const PlatformSettings settings{{"KIVO_LATER_RESULT_SECONDS", "2147483"}, {"KIVO_AGE_LIMIT", "-1"}};
    PlatformSdkDef::Read(true);
    // Values at the limit must arrive as given, not merely be accepted.
    EXPECT_EQ(PlatformSdkDef::Current().LaterResultSeconds, 2'147'483);
    EXPECT_EQ(PlatformSdkDef::Current().AgeLimit, -1);
}

TEST_F(PlatformLogin, AnalyticsAreLoggedAndTheirFailureStopsNothing) {
    const std::filesystem::path analytics = data.path / "analytics.jsonl";
    // A directory under the log's name makes opening it as a file fail, so the first events cannot
    // be written.
    std::filesystem::create_directory(analytics);
    {
        Testing::ExpectedLog log;
        StartLoggedIn();
        EXPECT_THAT(log.errors, Contains(HasSubstr("EventLevelUp Error:507")));
    }
    EXPECT_TRUE(Player()->isLoaded);

    // remove also deletes an empty directory, which frees the name for the real file.
    std::filesystem::remove(analytics);
    // Each event takes at least the 60 bytes of the text looked for below, so 5000 of them come to
    // 300000 or more. That exceeds the limit of 262144 and makes the cap on the file's size take
    // effect.
    for (int i = 0; i < 5000; ++i) {
        Analytics::Instance->EventMissionPass(1, 2, 3, 4);
    }
    EXPECT_THAT(ReadFile(analytics), HasSubstr(R"({"#mission":1,"#evt_gold":2,"#evt_yuanbao":3,"#evt_level":4})"));
    EXPECT_LE(std::filesystem::file_size(analytics), 256 * 1024);
}

TEST_F(Shell, BrokenTablesOrAMissingSceneStopTheGameWithAReason) {
    Testing::ExpectedLog log;
    // An empty asset takes the place of one table, so that loading it fails.
    Start(LoginMode::Account, [] { Engine::Assets::Add("Tables/egg_tbegg", MakeRef<Engine::TextAsset>()); });
    EXPECT_EQ(Engine::Application::ExitCode(), 1);
    EXPECT_THAT(log.errors, Contains(HasSubstr("egg_tbegg")));

    Start();
    Login("100");
    // The task is kept, because GetResult below rethrows the exception that ended it.
    DromTask<Ref<Scene>> change = SceneChangeHelper::SceneChangeTo(*ZoneScene(), "Moon", IdGenerater::GenerateId());
    RunFor(200);
    EXPECT_THROW(change.GetResult(), std::runtime_error);
    EXPECT_EQ(Engine::Application::ExitCode(), 1);

    // Stopping on an error must not cost the player the record, so it is looked for after a
    // restart.
    Start();
    EXPECT_TRUE(Prefs::HasKey("100"));
}

TEST_F(Shell, OfTwoOverlappingSceneChangesOnlyTheLaterArrives) {
    Start();
    Login("100");
    // Gaps of 0, 16, 32 and so on up to 96 ms let the second change begin at different stages of
    // the first.
    for (int gapMs = 0; gapMs < 100; gapMs += 16) {
        EnterLobbyHelper::EnterLobbyAsync(*ZoneScene()).Coroutine();
        RunFor(gapMs);
        const DromTask<> later = EnterLobbyHelper::EnterLobbyAsync(*ZoneScene());
        RunFor(1000);
        EXPECT_TRUE(later.IsCompleted()) << gapMs;
    }
}

TEST_F(Shell, QuittingAtAnyMomentLeavesNothingBehindAndKeepsTheRecord) {
    // Counted before the first launch; after every quit the number must be back at this value.
    const int objectsBefore = GameObject::LiveCount();
    // From the loading of the tables, through the login and the scene change, to the living farm.
    for (const int ticks : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 60, 300}) {
        Launch(LoginMode::Platform, [] { Prefs::SetInt("platform:session", 1); });
        Tick(ticks);
        // Weak references do not keep the scene or the player alive, so they turn empty if Quit
        // has really freed them.
        const Weak root(Game::Scene());
        const Weak player = PlayerComponent::Instance;
        const std::string account = player ? player->Player->Account : "";
        if (player) {
            // Marks the record with this round's number just before quitting. Finding the same
            // number in the store shows that Quit itself saved it.
            player->Player->AddDnaNum = ticks;
        }
        Quit();
        EXPECT_FALSE(root || player) << ticks;
        EXPECT_EQ(GameObject::LiveCount(), objectsBefore) << ticks;
        // At early ticks there is no player yet, and so no record to look for.
        if (!account.empty()) {
            // The game has ended, so a bare runtime on the same data folder opens the preferences
            // again for reading.
            const Engine::Runtime next({.data = data.path});
            EXPECT_EQ(SaveText::Read(Prefs::GetString(account))->AddDnaNum, ticks);
        }
    }
}

TEST_F(Shell, TheFarmPlaysOneTuneAtTheStoredVolume) {
    Start(LoginMode::Account, [] {
        // Above the top of the range, so the tune is expected at volume 1. Mute is separate: the
        // muted tune keeps playing and keeps its volume.
        Prefs::SetFloat(SoundKey::SoundVolume, 1.7f);
        Prefs::SetInt(SoundKey::MusicMute, 1);
    });
    Login("100");
    SoundComponent& sound = *Game::Scene()->GetComponent<SoundComponent>();
    const Handle<SoundData> tune = sound.clips.at(CurrentScene()->GetComponent<SceneBGMComponent>()->PlayingSound);
    EXPECT_TRUE(tune->IsPlaying());
    EXPECT_TRUE(tune->Mute());
    EXPECT_EQ(tune->Volume(), 1);

    SoundComponentSystem::SetSoundVolume(sound, 0.25f);
    EXPECT_EQ(tune->Volume(), 0.25f);

    // The tune belongs to the scene's music, so it must end with the scene; the handle then turns
    // empty.
    CurrentScene()->Dispose();
    RunFor(20);
    EXPECT_FALSE(tune);
}

}  // namespace
}  // namespace Kivo
