#pragma once

#include <string>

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
    int ResultCode = 500;  ///< KIVO_RESULT_CODE; an `AntiAddictionCode`.

    /// Throws when a number is none.
    static void Read(bool usePlatformLogin);
    static const PlatformSdkDef& Current();
};

}  // namespace Kivo
