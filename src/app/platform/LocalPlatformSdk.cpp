/*
 * Plays the part of a login platform on the device itself, with its state in the preferences.
 * Login asks the user in a dialog and stores a session; the profile then gives out the open id
 * that InitLogin made. The play-time check answers through callbacks with codes from the settings,
 * and a newer check makes a pending later answer void. Analytics go line by line into a log in the
 * data folder.
 */
#include "app/platform/LocalPlatformSdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/platform/PlatformSdkDef.h"
#include "config/Language.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "framework/timer/TimerComponent.h"

namespace Kivo {
namespace {

constexpr std::string_view kOpenIdKey = "platform:openId";
constexpr std::string_view kSessionKey = "platform:session";

/// The log then moves to analytics.jsonl.1, in place of the one before.
constexpr uintmax_t kMostLogBytes = 256 * 1024;

constexpr int kNoSessionCode = 401;
constexpr int kCannotWriteCode = 507;

// Lets the calls below answer a frame later, so that callers cannot come to rely on an answer
// within the call.
DromTask<bool> NextFrame() {
    return TimerComponent::Instance->WaitFrameAsync();
}

/// The session stands for nothing but itself, so its token is no secret.
std::optional<PlatformSdk::AccessToken> StoredSession() {
    return Engine::Prefs::HasKey(kSessionKey) ? std::optional(PlatformSdk::AccessToken{"local"}) : std::nullopt;
}

/// The platform's own dialog, which is none of the game's screens. True when the user agrees, false when they decline.
DromTask<bool> AskToAuthorize() {
    const auto dialog = Engine::Instantiate(*Engine::Assets::Require<Engine::Template>("Screens/PlatformAuthorize"),
                                            Engine::Scenes::Find("/Global/UI/High"));
    const auto answered = DromTask<bool>::Create();
    const Engine::ReferenceCollector& keys = Engine::KeysOf(*dialog);
    for (const auto& [key, agrees] : {std::pair{"authorize", true}, std::pair{"decline", false}}) {
        // The lambda copies its captures, because this function has returned long before a button
        // is pressed.
        Engine::OnClick(keys.Require(key), [dialog, answered, agrees] {
            // The dialog goes before the answer is set, so whoever waits does not continue beneath
            // it.
            dialog->Destroy();
            answered.TrySetResult(agrees);
        });
    }
    return answered.Task();
}

std::optional<PlatformSdk::Extras> ExtrasOf(int code) {
    // Only these two codes come with a title and a text; for the others the caller receives
    // nothing extra.
    if (code != AntiAddictionCode::NightStrict && code != AntiAddictionCode::OpenAlertTip) {
        return std::nullopt;
    }
    const std::optional<std::string>& description = PlatformSdkDef::Current().ResultDescription;
    return PlatformSdk::Extras{Language::GetString(LanguageID::PlayTimeTitle),
                               description.value_or(Language::GetString(LanguageID::PlayTimeOver))};
}

void AppendToLog(const std::string& line) {
    const std::filesystem::path& folder = Engine::Application::DataPath();
    // Without a data folder the entry is dropped.
    if (folder.empty()) {
        return;
    }
    const std::filesystem::path path = folder / "analytics.jsonl";
    // The limit is 262,144 bytes. With 262,100 in the file, a line of 100 makes 262,200, so the
    // file is moved and the line begins a new one. Since reaching the limit is enough, a line that
    // still fits leaves one byte for its line break. The file is looked for first because
    // file_size throws when there is none.
    if (std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) + line.size() >= kMostLogBytes) {
        std::filesystem::rename(path, folder / "analytics.jsonl.1");
    }
    // The flush makes a failed write show in the stream's state here; otherwise it would surface
    // only when the stream closes, where nobody looks.
    if (!(std::ofstream(path, std::ios::app) << line << '\n' << std::flush)) {
        throw PlatformSdk::Failure(kCannotWriteCode, "cannot write " + path.string());
    }
}

}  // namespace

void LocalPlatformSdk::InitLogin(const std::string& /*clientId*/) {
    // Made once and then kept, because the player's record is stored under it. The number is
    // padded to 16 hex digits: 255 becomes 00000000000000ff.
    if (Engine::Prefs::GetString(kOpenIdKey).empty()) {
        Engine::Prefs::SetString(kOpenIdKey, fmt::format("{}{:016x}", kKeyPrefix, Engine::Random::Next()));
    }
}

DromTask<std::optional<PlatformSdk::AccessToken>> LocalPlatformSdk::GetAccessToken() {
    co_await NextFrame();
    co_return StoredSession();
}

DromTask<std::optional<PlatformSdk::AccessToken>> LocalPlatformSdk::Login() {
    // A user who logs in again is done with the check of the session before, whether they agree or decline.
    isChecked_ = false;
    if (!co_await AskToAuthorize()) {
        // A decline reaches the caller as a failure with its own code, not as an empty token.
        throw Failure(kDeclinedCode, "the user declined");
    }
    // Only the key's presence counts; StoredSession does not read the value.
    Engine::Prefs::SetInt(kSessionKey, 1);
    Engine::Prefs::Flush();
    co_return co_await GetAccessToken();
}

DromTask<std::optional<PlatformSdk::Profile>> LocalPlatformSdk::FetchProfile() {
    co_await NextFrame();
    // Looked up after the wait, so a logout during that frame still counts.
    if (!StoredSession()) {
        throw Failure(kNoSessionCode, "not logged in");
    }
    co_return Profile{Engine::Prefs::GetString(kOpenIdKey)};
}

void LocalPlatformSdk::Logout() {
    // The open id stays, so the next login leads to the same record.
    Engine::Prefs::DeleteKey(kSessionKey);
}

void LocalPlatformSdk::StartAntiAddiction(bool /*usesPlatformLogin*/, const std::string& openId) {
    // Each check takes a new number, by which an older one can tell that it has been replaced.
    AnswerAntiAddiction(openId, ++checks_);
}

// The id is copied because the coroutine goes on after the caller's string may be gone. Nobody
// awaits it, so results leave only through the callbacks.
DromVoid LocalPlatformSdk::AnswerAntiAddiction(std::string openId, int check) {
    const PlatformSdkDef& settings = PlatformSdkDef::Current();
    co_await NextFrame();
    if (openId != Engine::Prefs::GetString(kOpenIdKey)) {
        antiAddiction_.onException("unknown user");
        co_return;
    }
    // A configured exception takes the place of any result, and like an unknown user it leaves
    // isChecked_ as it was.
    if (settings.ResultException) {
        antiAddiction_.onException(*settings.ResultException);
        co_return;
    }
    isChecked_ = true;
    const std::vector<int>& codes = settings.ResultCodes;
    // Check 1 takes the first code, check 2 the second, and later ones repeat the last: with two
    // codes, check 5 gives min(5, 2) - 1 = index 1. The list must hold at least one code.
    const int code = codes[std::min<size_t>(check, codes.size()) - 1];
    antiAddiction_.onResult({code, ExtrasOf(code)});

    // Zero stands for no later result.
    if (settings.LaterResultCode == 0) {
        co_return;
    }
    co_await TimerComponent::Instance->WaitAsync(Milliseconds(static_cast<float>(settings.LaterResultSeconds)));
    // Only while this check still stands: neither logged out, nor replaced by another, nor left for a new login.
    if (isChecked_ && check == checks_) {
        antiAddiction_.onResult({settings.LaterResultCode, ExtrasOf(settings.LaterResultCode)});
    }
}

void LocalPlatformSdk::EnterGame() {
    enteredAtSeconds_ = TimeHelper::ClientNowSeconds();
}

void LocalPlatformSdk::LeaveGame() {
    // The start time is taken out as it is read, so leaving twice, or without having entered, logs
    // nothing.
    if (const std::optional<int64_t> enteredAt = std::exchange(enteredAtSeconds_, std::nullopt)) {
        Log::Info("played for {} s", TimeHelper::ClientNowSeconds() - *enteredAt);
    }
}

int LocalPlatformSdk::CurrentUserAgeLimit() const {
    // The configured limit counts only once a check has been answered. From the start of a new
    // login it is -1 again.
    return isChecked_ ? PlatformSdkDef::Current().AgeLimit : -1;
}

int LocalPlatformSdk::CurrentUserRemainTime() const {
    return isChecked_ ? PlatformSdkDef::Current().RemainTime : 0;
}

void LocalPlatformSdk::SetUser(const std::string& openId) {
    // Set before the event is tracked, so that entry already carries the new user.
    user_ = openId;
    TrackEvent("user", "{}");
}

void LocalPlatformSdk::SetLevel(int level) {
    TrackEvent("level", Engine::Json{{"level", level}}.dump());
}

void LocalPlatformSdk::TrackEvent(const std::string& name, const std::string& properties) {
    if (!config_.analytics) {
        return;
    }
    // The properties must be valid JSON, or parsing throws. Parsing nests them as an object, so
    // level 3 is logged as {"level":3} and not as a quoted string.
    const Engine::Json entry{
        {"time", TimeHelper::ClientNowSeconds()},        {"channel", config_.channel}, {"user", user_}, {"event", name},
        {"properties", Engine::Json::parse(properties)},
    };
    // dump without an indent puts no line breaks in the text, which keeps each entry on one line
    // of the log.
    AppendToLog(entry.dump());
}

}  // namespace Kivo
