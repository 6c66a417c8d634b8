/*
 * Fills one process-wide settings object from environment variables, with an overload of
 * ReadSetting for each kind of field. An unset variable leaves the default in place. Read starts
 * from fresh defaults, and Current returns a reference to that same object, so a later Read
 * changes what its holders see.
 */
#include "app/platform/PlatformSdkDef.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace Kivo {
namespace {

PlatformSdkDef current;

void ReadSetting(const char* name, std::optional<std::string>& value) {
    if (const char* text = std::getenv(name)) {
        value = text;
    }
}

void ReadSetting(const char* name, std::string& value) {
    std::optional<std::string> text;
    ReadSetting(name, text);
    // A variable that is set but empty replaces the default here, whereas the number overloads
    // treat empty as unset.
    value = text.value_or(value);
}

/// The whole numbers that a setting may take.
struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

int ParseNumber(const char* name, std::string_view text, Range range) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12a" stops early, and an empty piece or a leading space or
    // plus sign is an error. The range lies within int, so the cast below loses nothing.
    if (stop != end || error != std::errc() || value < range.least || value > range.most) {
        throw std::invalid_argument(
            fmt::format("{}: expected a whole number from {} to {}, not \"{}\"", name, range.least, range.most, text));
    }
    return static_cast<int>(value);
}

void ReadSetting(const char* name, int& value, Range range = {}) {
    std::string text;
    ReadSetting(name, text);
    if (!text.empty()) {
        value = ParseNumber(name, text, range);
    }
}

void ReadSetting(const char* name, std::vector<int>& values) {
    std::string text;
    ReadSetting(name, text);
    if (text.empty()) {
        return;
    }
    values.clear();
    // For "500,1030" the pieces start at 0 and 4, and the next start, 9, passes the size of 8.
    // Because of the <=, a trailing comma leaves an empty last piece, which ParseNumber refuses.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        values.push_back(ParseNumber(name, std::string_view(text).substr(start, comma - start), {}));
        start = comma + 1;
    }
}

}  // namespace

void PlatformSdkDef::Read(bool usePlatformLogin) {
    current = {.UsePlatformLogin = usePlatformLogin};
    ReadSetting("KIVO_GAME_IDENTIFIER", current.GameIdentifier);
    ReadSetting("KIVO_CLIENT_TOKEN", current.ClientToken);
    ReadSetting("KIVO_SERVER_URL", current.ServerURL);
    ReadSetting("KIVO_CHANNEL_ID", current.ChannelId);
    ReadSetting("KIVO_AGE_LIMIT", current.AgeLimit, {.least = kUnknownAge});
    ReadSetting("KIVO_REMAIN_TIME", current.RemainTime);
    ReadSetting("KIVO_RESULT_CODE", current.ResultCodes);
    ReadSetting("KIVO_RESULT_DESCRIPTION", current.ResultDescription);
    ReadSetting("KIVO_RESULT_EXCEPTION", current.ResultException);
    ReadSetting("KIVO_LATER_RESULT_CODE", current.LaterResultCode);
    ReadSetting("KIVO_LATER_RESULT_SECONDS", current.LaterResultSeconds, {.least = 0, .most = kMostLaterSeconds});
}

const PlatformSdkDef& PlatformSdkDef::Current() {
    return current;
}

}  // namespace Kivo
