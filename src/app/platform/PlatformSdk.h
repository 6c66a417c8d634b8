#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/task/DromTask.h"

namespace Kivo {

namespace AntiAddictionCode {
inline constexpr int LoginSuccess = 500;
inline constexpr int Logout = 1000;
inline constexpr int SwitchAccount = 1001;
inline constexpr int NightStrict = 1030;
inline constexpr int OpenAlertTip = 1095;
inline constexpr int RealNameStop = 9002;
}  // namespace AntiAddictionCode

/// What the game needs of a game platform: a login, play-time rules for minors, and analytics.
/// Every answer must come in a later frame than its question. Failures are exceptions.
class PlatformSdk : public RefCounted {
public:
    struct Failure final : std::runtime_error {
        Failure(int code, const std::string& message) : std::runtime_error(message), code(code) {}

        int code;
    };

    struct Config {
        std::string clientId;
        std::string clientToken;
        std::string serverUrl;
        std::string region = "CN";
        bool analytics = true;
        std::string channel;
        std::string gameVersion;
        bool advertiserIdCollection = true;
    };

    struct AccessToken {
        std::string secret;
    };

    struct Profile {
        std::string openId;
    };

    struct Extras {
        std::string title;
        std::string description;
    };

    struct AntiAddictionResult {
        int code = 0;
        std::optional<Extras> extras;
    };

    struct AntiAddictionConfig {
        std::string clientId;
        bool timeLimit = true;
        bool paymentLimit = true;
        bool switchAccountButton = false;
        std::function<void(AntiAddictionResult)> onResult;
        std::function<void(std::string)> onException;
    };

    virtual void Init(Config config) = 0;

    // Login

    virtual void InitLogin(const std::string& clientId) = 0;
    /// The session stored on the device, if any.
    virtual DromTask<std::optional<AccessToken>> GetAccessToken() = 0;
    /// Asks the user, on a screen of the platform's own. Fails when they decline.
    virtual DromTask<std::optional<AccessToken>> Login() = 0;
    virtual DromTask<std::optional<Profile>> FetchProfile() = 0;
    virtual void Logout() = 0;

    // Anti-addiction

    virtual void InitAntiAddiction(AntiAddictionConfig config) = 0;
    /// One result follows.
    virtual void StartAntiAddiction(bool usesPlatformLogin, const std::string& openId) = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
    virtual void LogoutAntiAddiction() = 0;
    virtual int CurrentUserAgeLimit() const = 0;
    virtual int CurrentUserRemainTime() const = 0;

    // Analytics

    virtual void SetUser(const std::string& openId) = 0;
    virtual void SetLevel(int level) = 0;
    /// `properties` is a JSON object.
    virtual void TrackEvent(const std::string& name, const std::string& properties) = 0;
};

}  // namespace Kivo
