#pragma once

#include "app/platform/PlatformSdk.h"

namespace Kivo {

/// A platform that lives on the device and needs no network. It has one user, whose profile and session are in the
/// store and whose age and play time are settings, as are its answers to the play-time checks (see `PlatformSdkDef`).
/// Analytics go to analytics.jsonl in the data folder.
class LocalPlatformSdk final : public PlatformSdk {
public:
    /// Begins its keys in the store, and the user's open id.
    static constexpr std::string_view kKeyPrefix = "platform:";
    /// The code of the failure when the user declines to log in.
    static constexpr int kDeclinedCode = 499;

    void Init(Config config) override { config_ = std::move(config); }

    void InitLogin(const std::string& clientId) override;
    DromTask<std::optional<AccessToken>> GetAccessToken() override;
    DromTask<std::optional<AccessToken>> Login() override;
    DromTask<std::optional<Profile>> FetchProfile() override;
    void Logout() override;

    void InitAntiAddiction(AntiAddictionConfig config) override { antiAddiction_ = std::move(config); }
    void StartAntiAddiction(bool usesPlatformLogin, const std::string& openId) override;
    void EnterGame() override;
    void LeaveGame() override;
    void LogoutAntiAddiction() override { isChecked_ = false; }
    int CurrentUserAgeLimit() const override;
    int CurrentUserRemainTime() const override;

    void SetUser(const std::string& openId) override;
    void SetLevel(int level) override;
    void TrackEvent(const std::string& name, const std::string& properties) override;

private:
    /// Answers the `check`th check of the run, and then perhaps again later.
    DromVoid AnswerAntiAddiction(std::string openId, int check);

    Config config_;
    AntiAddictionConfig antiAddiction_;
    std::string user_;
    bool isChecked_ = false;
    int checks_ = 0;  ///< Started so far.
    std::optional<int64_t> enteredAtSeconds_;
};

}  // namespace Kivo
