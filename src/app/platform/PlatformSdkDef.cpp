#include "app/platform/PlatformSdkDef.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace Kivo {
namespace {

PlatformSdkDef current;

void ReadSetting(const char* name, std::string& value) {
    if (const char* text = std::getenv(name)) {
        value = text;
    }
}

void ReadSetting(const char* name, int& value) {
    std::string text;
    ReadSetting(name, text);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (!text.empty() && (stop != end || error != std::errc())) {
        throw std::invalid_argument(fmt::format("{}: expected a whole number", name));
    }
}

}  // namespace

void PlatformSdkDef::Read(bool usePlatformLogin) {
    current = {.UsePlatformLogin = usePlatformLogin};
    ReadSetting("KIVO_GAME_IDENTIFIER", current.GameIdentifier);
    ReadSetting("KIVO_CLIENT_TOKEN", current.ClientToken);
    ReadSetting("KIVO_SERVER_URL", current.ServerURL);
    ReadSetting("KIVO_CHANNEL_ID", current.ChannelId);
    ReadSetting("KIVO_AGE_LIMIT", current.AgeLimit);
    ReadSetting("KIVO_REMAIN_TIME", current.RemainTime);
    ReadSetting("KIVO_RESULT_CODE", current.ResultCode);
}

const PlatformSdkDef& PlatformSdkDef::Current() {
    return current;
}

}  // namespace Kivo
