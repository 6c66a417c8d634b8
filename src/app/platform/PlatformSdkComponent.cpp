/*
 * Runs the session with the game platform as a small state machine, from Idle through Working to
 * Success or Error. Login starts a chain of awaited questions (token, then profile, then the
 * anti-addiction check), and the chain itself reports nothing but failure. Success arrives through
 * OnAnitAddictionCallback, which publishes LoginFinish and then enters the game. Refusals and
 * used-up play time go out as events, whose handlers further down log the session out. The
 * per-frame update counts a minor's overtime and answers the back key.
 */
#include "app/platform/PlatformSdkComponent.h"

#include "app/login/LoginEvents.h"
#include "app/login/UILogin.h"
#include "app/platform/LocalPlatformSdk.h"
#include "app/platform/PlatformSdkDef.h"
#include "config/Language.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "framework/screen/UICommonPopUpTips.h"
#include "framework/timer/TimerComponent.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace PlatformSdkComponentSystem {
namespace {

constexpr std::string_view kLogTag = "PlatformSdk";
constexpr int kAdultAge = 18;

void Note(std::string_view text) {
    Log::Info("{}, {}", kLogTag, text);
}

// Only a PlatformSdk::Failure carries a code, so the exception's real type is tested first; the
// rest are logged by description alone.
void LogException(const std::exception& exception, std::string_view funcTag) {
    if (const auto* failure = dynamic_cast<const PlatformSdk::Failure*>(&exception)) {
        Log::Error("{}, {} Error:{} message:{}", kLogTag, funcTag, failure->code, failure->what());
    } else {
        Log::Error("{}, {} Error:{}", kLogTag, funcTag, Log::Describe(exception));
    }
}

/// False when `calls` threw.
bool Try(std::string_view funcTag, const auto& calls) {
    // An exception skips what is left of `calls`. Those not derived from std::exception pass
    // through to the caller.
    try {
        calls();
        return true;
    } catch (const std::exception& exception) {
        LogException(exception, funcTag);
        return false;
    }
}

// Each change of status also forgets the play-time figures. With an age limit of -1,
// AgeLimitTimeout stays false until a successful login reads new ones.
void SetStatus(PlatformSdkComponent& self, PlatformSdkStatus status) {
    self.Status = status;
    self.TimeCounter = 0;
    self.AgeLimit = -1;
    self.RemainTime = 999;
}

void InitSDK(PlatformSdkComponent& self) {
    const PlatformSdkDef& settings = PlatformSdkDef::Current();
    ResetStatus(self);
    Note("InitSDK begin");
    self.Sdk->Init({.clientId = settings.GameIdentifier,
                    .clientToken = settings.ClientToken,
                    .serverUrl = settings.ServerURL,
                    .channel = settings.ChannelId,
                    .gameVersion = settings.GameVersion});
    Note("InitSDK end");

    self.Sdk->InitLogin(settings.GameIdentifier);
    Note("Login Init end");

    // The component owns the Sdk and the Sdk keeps these callbacks, so strong references here
    // would form a cycle that keeps both alive.
    self.Sdk->InitAntiAddiction({
        .clientId = settings.GameIdentifier,
        .onResult = [weak = Weak(self)](const auto& result) { OnAnitAddictionCallback(*weak, result); },
        .onException = [weak = Weak(self)](const auto& message) { OnAntiAddictionException(*weak, message); },
    });
    Note("Anti Init end");
}

// Logging in

void SetLoginResult(PlatformSdkComponent& self, bool success) {
    SetStatus(self, success ? PlatformSdkStatus::Success : PlatformSdkStatus::Error);
    if (!success) {
        return;
    }
    // These reads must follow SetStatus, which has just put both fields back to -1 and 999.
    self.AgeLimit = self.Sdk->CurrentUserAgeLimit();
    self.RemainTime = self.Sdk->CurrentUserRemainTime();
    // Throws when there is no profile, so a successful result may be set only once FetchInfo has
    // stored one. The copy stays valid whatever the LoginFinish handlers do to UserProfile.
    const std::string openId = self.UserProfile.value().openId;
    Game::EventSystem().Publish(EventType::LoginFinish{self.ZoneScene, openId});
    // The user is already logged in by now, so a failure in analytics is logged and leaves the
    // status at Success.
    Try("SetUser", [&] { self.Sdk->SetUser(openId); });
}

/// One question to the platform, whose answer goes into `field`. False when there is none.
template <class T>
DromTask<bool> Ask(PlatformSdkComponent& self, std::string step, DromTask<std::optional<T>> (PlatformSdk::*question)(),
                   std::optional<T> PlatformSdkComponent::* field) {
    // `step` is taken by value because CheckSession and FetchInfo return this task without
    // awaiting it, and a temporary string passed by reference would be gone by the time the
    // coroutine resumed.
    try {
        Note(fmt::format("begin {} ", step));
        // An empty answer overwrites the field, while an exception leaves its former value in
        // place. Both make the step false.
        self.*field = co_await ((*self.Sdk).*question)();
        Note(fmt::format("end {} ", step));
        co_return (self.*field).has_value();
    } catch (const std::exception& exception) {
        LogException(exception, step);
        co_return false;
    }
}

DromTask<bool> CheckSession(PlatformSdkComponent& self) {
    return Ask(self, "CheckSession", &PlatformSdk::GetAccessToken, &PlatformSdkComponent::Token);
}

// AsksTheUser is true just while the platform's own screens may be showing. Ask turns a declined
// login into false instead of throwing, so the flag is cleared on that path too.
DromTask<bool> LoginSDK(PlatformSdkComponent& self) {
    self.AsksTheUser = true;
    const bool loggedIn = co_await Ask(self, "LoginSDK", &PlatformSdk::Login, &PlatformSdkComponent::Token);
    self.AsksTheUser = false;
    co_return loggedIn;
}

DromTask<bool> FetchInfo(PlatformSdkComponent& self) {
    return Ask(self, "FetchInfo", &PlatformSdk::FetchProfile, &PlatformSdkComponent::UserProfile);
}

// True means only that the check was started. Its verdict comes in a later frame, through one of
// the two callbacks given in InitSDK.
bool AntiAddiction(PlatformSdkComponent& self) {
    return self.UserProfile && Try("AntiAddiction", [&] {
               const std::string& openId = self.UserProfile->openId;
               Note("begin AntiAddiction " + openId);
               self.Sdk->StartAntiAddiction(true, openId);
               Note("end AntiAddiction " + openId);
           });
}

DromTask<bool> OtherProcess(PlatformSdkComponent& self) {
    // The check needs the open id, so it starts only after the profile has been awaited and found.
    co_return co_await FetchInfo(self) && AntiAddiction(self);
}

/// When all goes well, the result comes from the anti-addiction kit.
DromVoid LoginWith(PlatformSdkComponent& self, DromTask<bool> token) {
    // The first step to fail ends the login as Error and skips the rest. When both succeed the
    // status stays Working, which is what lets the callback accept the result.
    if (!co_await token || !co_await OtherProcess(self)) {
        SetLoginResult(self, false);
    }
}

void CheckAutoLogin(PlatformSdkComponent& self) {
    LoginWith(self, CheckSession(self));
}

void FreshLogin(PlatformSdkComponent& self) {
    LoginWith(self, LoginSDK(self));
}

// A title alone gives no text, and OnSdkAntiAddiction_Tips then shows no tip. With the title
// "Rest" and the description "Come back later" the result is "Rest: Come back later".
std::string GetAdultLimitTips(const PlatformSdkComponent& self) {
    if (!self.Extras || self.Extras->description.empty()) {
        return "";
    }
    return fmt::format("{}: {}", self.Extras->title, self.Extras->description);
}

// Asks the Sdk for the figures instead of reading the component's fields, which a failed login has
// reset.
void TestInfoLogs(const PlatformSdkComponent& self, std::string_view tag) {
    Note(fmt::format("{}, userIdentifier:{}, AgeLimit:{}, reaminTime:{}", tag,
                     self.UserProfile ? self.UserProfile->openId : "", self.Sdk->CurrentUserAgeLimit(),
                     self.Sdk->CurrentUserRemainTime()));
}

// Every frame

void UpdateAnti(PlatformSdkComponent& self) {
    if (!AgeLimitTimeout(self)) {
        return;
    }
    self.TimeCounter += Engine::Time::DeltaTime();
    // The limit itself does not fire. With frames of 0.5 s, the 120th brings the count to 60 and
    // the 121st, at 60.5, publishes the event.
    if (self.TimeCounter > PlatformSdkDef::MaxAntiTick) {
        // Starting again from zero keeps the event from being published on each following frame.
        self.TimeCounter = 0;
        Game::EventSystem().Publish(EventType::OnSdkRemainTimeEmpty{self.ZoneScene});
    }
}

DromTask<bool> ExitApplication() {
    Engine::Application::Quit();
    co_return true;
}

void DetectKeyDown(const PlatformSdkComponent& self) {
    if (!Engine::Input::GetKeyDown(Engine::Key::Back)) {
        return;
    }
    const Ref<Scene> zoneScene = self.DomainScene();
    // A second press closes the open tip instead of stacking another. The test is by type, so a
    // common tip opened elsewhere is closed in the same way.
    if (UIHelper::Get(zoneScene, UIType::UICommonPopUpTips)) {
        UIHelper::Remove(zoneScene, UIType::UICommonPopUpTips);
        return;
    }
    UICommonPopUpTipsHelper::CreateTips(zoneScene, Language::GetString(LanguageID::ConfirmQuit), ExitApplication)
        .Coroutine();
}

}  // namespace

void Login(PlatformSdkComponent& self, Scene& zoneScene, bool autoLogin) {
    if (IsWorking(self)) {
        return;
    }
    self.ZoneScene = zoneScene;
    // Counted only for logins that really start, so that a handler which waited can tell whether
    // its refusal belongs to an earlier login.
    ++self.Logins;
    SetStatus(self, PlatformSdkStatus::Working);
    if (autoLogin) {
        CheckAutoLogin(self);
    } else {
        FreshLogin(self);
    }
}

void Logout(PlatformSdkComponent& self) {
    // Comes before the calls that may throw, so the component is Idle whatever the platform does.
    // A success that arrives late is then ignored, since the status is no longer Working.
    ResetStatus(self);
    Try("Logout", [&] {
        Note("Logout begin");
        // The steps undo the login from the inside out: play, then the play-time check, then the
        // session.
        self.Sdk->LeaveGame();
        self.Sdk->LogoutAntiAddiction();
        self.Sdk->Logout();
        Note("Logout end");
    });
}

void ResetStatus(PlatformSdkComponent& self) {
    SetStatus(self, PlatformSdkStatus::Idle);
}

bool IsWorking(const PlatformSdkComponent& self) {
    return self.Status == PlatformSdkStatus::Working;
}

bool AgeLimitTimeout(const PlatformSdkComponent& self) {
    // RemainTime is the figure read at login and is not counted down here. Age 12 with 0 left is a
    // timeout; 17 with 1 left, 18 with 0 left, and the unknown age -1 are not.
    return self.AgeLimit >= 0 && self.AgeLimit < kAdultAge && self.RemainTime <= 0;
}

void OnAnitAddictionCallback(PlatformSdkComponent& self, const PlatformSdk::AntiAddictionResult& result) {
    // Replaced even when the result has no extras, so the text of an earlier refusal is not shown
    // again.
    self.Extras = result.extras;
    Note(fmt::format("code:{}, extras:{}", result.code, GetAdultLimitTips(self)));

    if (result.code != AntiAddictionCode::LoginSuccess) {
        // The status leaves Working before the event goes out, because Login ignores requests
        // while one is under way and a handler may lead to a new one.
        SetLoginResult(self, false);
        Game::EventSystem().Publish(
            EventType::OnSdkAntiAddiction{self.ZoneScene, result.code, GetAdultLimitTips(self)});
    } else if (IsWorking(self) && self.UserProfile) {
        // At any other time a success would enter the farm a second time.
        SetLoginResult(self, true);
        // Logout calls LeaveGame even when this line was never reached, as after a refused login,
        // so the Sdk must accept a leave without an enter.
        self.Sdk->EnterGame();
    }
    TestInfoLogs(self, "-after-");
}

// Ends the login as Error but publishes no event, so unlike a refusal it shows no tip and logs
// nothing out.
void OnAntiAddictionException(PlatformSdkComponent& self, const std::string& message) {
    Log::Error("{}, AddictionException: {}", kLogTag, message);
    SetLoginResult(self, false);
}

}  // namespace PlatformSdkComponentSystem

namespace {

using namespace PlatformSdkComponentSystem;

struct PlatformSdkComponentSystemAwakeSystem final : AwakeSystem<PlatformSdkComponent> {
    void Awake(PlatformSdkComponent& self) override {
        self.Sdk = MakeRef<LocalPlatformSdk>();
        // A failure here is only logged, so the two instances below are set in either case.
        Try("InitSDK", [&] { InitSDK(self); });
        PlatformSdkComponent::Instance = self;
        Analytics::Instance = &self;
    }
};

struct PlatformSdkComponentSystemUpdateSystem final : UpdateSystem<PlatformSdkComponent> {
    void Update(PlatformSdkComponent& self) override {
        UpdateAnti(self);
        DetectKeyDown(self);
    }
};

struct PlatformSdkComponentSystemDestroySystem final : DestroySystem<PlatformSdkComponent> {
    void Destroy(PlatformSdkComponent& self) override {
        Logout(self);
        PlatformSdkComponent::Instance = nullptr;
        Analytics::Instance = nullptr;
    }
};

/// The player may have logged in again while the tip of a refusal showed. While that login is under way, a logout
/// would end it too; once it has succeeded, the session is no longer the one refused. One that failed, or that the
/// player declined, leaves the refused session to be logged out.
DromTask<bool> IsStillToLogOut(PlatformSdkComponent& self, int refusedLogin) {
    while (self.Logins != refusedLogin && IsWorking(self)) {
        // The component may have been destroyed during the wait, so this is checked before the
        // loop reads its status again.
        if (!co_await TimerComponent::Instance->WaitFrameAsync() || self.IsDisposed()) {
            co_return false;
        }
    }
    // Say login 1 was refused. If the count is still 1 the answer is true; if login 2 has
    // succeeded it is false; if login 2 ended in Error it is true.
    co_return self.Logins == refusedLogin || self.Status != PlatformSdkStatus::Success;
}

struct OnSdkAntiAddiction_Tips final : AEvent<EventType::OnSdkAntiAddiction> {
    DromTask<> Run(EventType::OnSdkAntiAddiction event) {
        Note(fmt::format("OnSdkAntiAddiction_Tips: code:{}, tips:{}", event.AntiCode, event.AntiTips));
        // Held weakly and tested again after the tip, since the component can go away while the
        // player reads. The login count is likewise taken before the wait, or a newer login would
        // pass for the refused one.
        const Weak<PlatformSdkComponent> session = PlatformSdkComponent::Instance;
        const int refusedLogin = session ? session->Logins : 0;
        switch (event.AntiCode) {
            case AntiAddictionCode::NightStrict:
            case AntiAddictionCode::OpenAlertTip:
                if (!event.AntiTips.empty()) {
                    co_await TipsHelper::CreateTips(event.ZoneScene, event.AntiTips);
                }
                if (!session || !co_await IsStillToLogOut(*session, refusedLogin)) {
                    co_return;
                }
                [[fallthrough]];
            case AntiAddictionCode::Logout:
            case AntiAddictionCode::SwitchAccount:
            case AntiAddictionCode::RealNameStop:
                Logout(*session);
                break;
            // Other codes log nothing out; the callback has already set the status to Error.
            default:
                break;
        }
    }
};

struct OnSdkRemainTimeEmpty_BackToLoginUI final : AEvent<EventType::OnSdkRemainTimeEmpty> {
    DromTask<> Run(EventType::OnSdkRemainTimeEmpty event) {
        Note("OnSdkRemainTimeEmpty_BackToLoginUI");
        // Logging out first resets the age limit, which stops the overtime count while the login
        // screen is being created.
        Logout(*PlatformSdkComponent::Instance);
        const Ref<UI> login = co_await UIHelper::Create(event.ZoneScene, UIType::UILogin, UILayer::Mid);
        UILoginComponentSystem::HoldPlay(*login->GetComponent<UILoginComponent>());
    }
};

}  // namespace

void PlatformSdkComponent::EventLevelUp(int level) {
    Note(fmt::format("EventLevelUp {}", level));
    Try("EventLevelUp", [&] { Sdk->SetLevel(level); });
}

void PlatformSdkComponent::EventMissionPass(int mission, int gold, int yuanbao, int level) {
    // Doubled braces are literal ones to fmt. Mission 3, gold 50, yuanbao 2 and level 7 give
    // {"#mission":3,"#evt_gold":50,"#evt_yuanbao":2,"#evt_level":7}. All values are integers, so
    // nothing needs JSON escaping.
    const std::string properties = fmt::format(R"({{"#mission":{},"#evt_gold":{},"#evt_yuanbao":{},"#evt_level":{}}})",
                                               mission, gold, yuanbao, level);
    Note("EventMissionPass #game_evt, " + properties);
    Try("EventMissionPass", [&] { Sdk->TrackEvent("#game_evt", properties); });
}

void RegisterPlatformSdk(TypeList& types) {
    // These types live in unnamed namespaces, so a new system or handler in this file has to be
    // added to this list.
    types.Add<PlatformSdkComponentSystemAwakeSystem, PlatformSdkComponentSystemUpdateSystem,
              PlatformSdkComponentSystemDestroySystem, OnSdkAntiAddiction_Tips, OnSdkRemainTimeEmpty_BackToLoginUI>();
}

}  // namespace Kivo
