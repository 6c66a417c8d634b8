#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/platform/PlatformSdk.h"

namespace Kivo {

/// The settings of the platform session, read from the environment at start.
struct PlatformSdkDef {
    static constexpr float MaxAntiTick = 60;  ///< Seconds until a minor without play time is sent back to the login.

    bool UsePlatformLogin = true;
    std::string GameIdentifier;  ///< KIVO_GAME_IDENTIFIER; a secret, never logged.
    std::string ClientToken;     ///< KIVO_CLIENT_TOKEN; a secret, never logged.
    std::string ServerURL;       ///< KIVO_SERVER_URL
    std::string ChannelId;       ///< KIVO_CHANNEL_ID
    std::string GameVersion;

    // What the local platform says about its one user.
    int AgeLimit = 18;     ///< KIVO_AGE_LIMIT; from 0 to 17 is a minor.
    int RemainTime = 999;  ///< KIVO_REMAIN_TIME
    /// KIVO_RESULT_CODE: the answers to the play-time checks of a run, each an `AntiAddictionCode`, in turn and parted
    /// by commas; the last one repeats.
    std::vector<int> ResultCodes = {AntiAddictionCode::LoginSuccess};
    /// KIVO_RESULT_DESCRIPTION: what a refusal at night or for play time (1030, 1095) says. Set but empty, it says
    /// nothing; unset, it tells the game's own text.
    std::optional<std::string> ResultDescription;
    /// KIVO_RESULT_EXCEPTION: when set, each check fails with this message in place of an answer.
    std::optional<std::string> ResultException;
    /// KIVO_LATER_RESULT_CODE: a second answer, which follows each answer KIVO_LATER_RESULT_SECONDS later; 0 for none.
    int LaterResultCode = 0;
    int LaterResultSeconds = 30;  ///< KIVO_LATER_RESULT_SECONDS

    /// Throws when a number is none, or a count of seconds is below 0.
    static void Read(bool usePlatformLogin);
    static const PlatformSdkDef& Current();
};

}  // namespace Kivo
