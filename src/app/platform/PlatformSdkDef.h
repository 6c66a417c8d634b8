#pragma once

#include <limits>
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

    static constexpr int kUnknownAge = -1;  ///< What the platform says of a user whose age it does not know.
    /// The later answer waits in milliseconds that must fit an int: 24.8 days.
    static constexpr int kMostLaterSeconds = std::numeric_limits<int>::max() / 1000;

    // What the local platform says about its one user. A number out of its range is refused, naming the range.

    /// KIVO_AGE_LIMIT: the user's age; from 0 to 17 they are a minor. -1 says that the platform knows none, which the
    /// game takes as it does an adult.
    int AgeLimit = 18;
    /// KIVO_REMAIN_TIME: a minor's play time left, read at the login. Above 0 they play on; at 0 or below the game
    /// sends them back to the login screen after a little more than 60 s of play from the login. Adults play on.
    int RemainTime = 999;
    /// KIVO_RESULT_CODE: the answers to the play-time checks of a run, each an `AntiAddictionCode`, in turn and parted
    /// by commas; the last one repeats.
    std::vector<int> ResultCodes = {AntiAddictionCode::LoginSuccess};
    /// KIVO_RESULT_DESCRIPTION: what a refusal at night or for play time (1030, 1095) says. Set but empty, it says
    /// nothing; unset, it tells the game's own text.
    std::optional<std::string> ResultDescription;
    /// KIVO_RESULT_EXCEPTION: when set, each check fails with this message in place of an answer.
    std::optional<std::string> ResultException;
    /// KIVO_LATER_RESULT_CODE: a second answer, which follows each answer KIVO_LATER_RESULT_SECONDS later; 0 for none.
    /// It comes only while that check still stands: not after a logout, nor once the user has begun to log in again.
    int LaterResultCode = 0;
    int LaterResultSeconds = 30;  ///< KIVO_LATER_RESULT_SECONDS, from 0 to `kMostLaterSeconds`.

    /// Throws when a number is none, or out of its range.
    static void Read(bool usePlatformLogin);
    static const PlatformSdkDef& Current();
};

}  // namespace Kivo
