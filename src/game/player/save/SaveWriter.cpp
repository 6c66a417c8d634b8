/*
 * Turns a player record into JSON by appending to one growing string, with no JSON tree of the
 * whole record in between. Overloads of `Write` choose the form by a value's static type and call
 * each other for nested records, maps, lists and optional values. A record hands over its members
 * through `Describe`, so they are written in the order in which it names them.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/player/save/SaveText.h"

namespace Kivo::SaveText {
namespace {

// Significant digits, not decimals: 1234.5678 is written as 1234.568.
constexpr int kFloatDigits = 7;
constexpr size_t kTypicalHeroBytes = 2000;

class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(HeroFlagType value) { Write(static_cast<int>(value)); }

    void Write(std::integral auto value) {
        // A 64-bit integer takes at most 20 characters, sign included, so the digits always fit.
        char digits[24];
        text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }

    /// 5, 0.3333333, 1E-05. JSON has no infinity and no NaN, and "-0" would not come back as it went.
    void Write(float value) {
        constexpr float kLargest = std::numeric_limits<float>::max();
        // An infinity becomes the largest float of its sign; seven digits round that down to
        // 3.402823E+38, still in range when read back.
        value = std::isnan(value) || value == 0 ? 0 : std::clamp(value, -kLargest, kLargest);
        char digits[24];
        char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, kFloatDigits).ptr;
        std::replace(digits, end, 'e', 'E');
        text.append(digits, end);
    }

    /// Bytes that are no UTF-8 are replaced: one bad name must not make the whole save unreadable.
    void Write(const std::string& value) {
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    /// An optional name or a shared record.
    template <class Nullable>
        requires requires(Nullable value) { *value; }
    void Write(const Nullable& value) {
        if (value) {
            Write(*value);
        } else {
            text += "null";
        }
    }

    template <Record T>
    void Write(const T& record) {
        text += R"({"_t":")";
        text += T::kName;
        text += '"';
        auto member = [this](std::string_view name, const auto& value) {
            text += ",\"";
            text += name;
            text += "\":";
            Write(value);
        };
        // `Describe` is not const, but `member` takes each value by const reference and only reads
        // it.
        const_cast<T&>(record).Describe(member);
        text += '}';
    }

    void Write(const Dictionary auto& entries) {
        text += '{';
        for (const auto& [key, value] : entries) {
            text += '"';
            // The quotes are added here because keys such as numbers have none; a string key would
            // get them twice.
            Write(key);
            text += "\":";
            Write(value);
            text += ',';
        }
        Close('}');
    }

    void Write(const List auto& elements) {
        text += '[';
        for (const auto& element : elements) {
            Write(element);
            text += ',';
        }
        Close(']');
    }

private:
    void Close(char bracket) {
        // Each element leaves a comma behind, so "[1,2," ends as "[1,2]". An empty list ends in
        // its opening bracket and loses nothing.
        if (text.back() == ',') {
            text.pop_back();
        }
        text += bracket;
    }
};

}  // namespace

std::string Write(const Infos::Player& player) {
    Writer writer;
    writer.text.reserve((player.Heros.size() + 1) * kTypicalHeroBytes);
    writer.Write(player);
    // A member of a local is not moved on return by itself; without the move the whole text would
    // be copied.
    return std::move(writer.text);
}

}  // namespace Kivo::SaveText
