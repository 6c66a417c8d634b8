#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "config/cfg/Progression.h"
#include "engine/core/Math.h"

// Records as text, for the log and the debugger.

namespace cfg {

template <class T>
concept Record = requires { T::kName; };

/// A number that identifies the record's class: a hash of its name.
template <Record T>
constexpr std::int32_t GetTypeId() {
    std::uint32_t hash = 0;
    for (const char letter : T::kName) {
        hash = 31 * hash + static_cast<unsigned char>(letter);
    }
    return static_cast<std::int32_t>(hash);
}

/// The text form of a record or of one of its fields: "{ Id:1,Cost:{ Id:2,Num:50,},}".
template <class T>
std::string ToString(T value) {
    std::string text;
    if constexpr (Record<T>) {
        auto append = [&](std::string_view name, const auto& field, std::string_view = {}) {
            text += fmt::format("{}:{},", name, ToString(field));
        };
        value.Describe(append);
        return "{ " + text + "}";
    } else if constexpr (std::is_enum_v<T>) {
        text = NameOf(value);
        return text.empty() ? std::to_string(static_cast<int>(value)) : text;
    } else if constexpr (std::same_as<T, language::Texts>) {
        for (const auto& [code, translation] : value) {
            text += fmt::format("{}:{},", code, translation);
        }
        return "{" + text + "}";
    } else if constexpr (std::same_as<T, std::optional<int>>) {
        return value ? ToString(*value) : text;
    } else if constexpr (std::same_as<T, Engine::Vec3>) {
        return fmt::format("({}, {}, {})", value.x, value.y, value.z);
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        for (const auto& element : value) {
            text += (text.empty() ? "" : ",") + ToString(element);
        }
        return "[" + text + "]";
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace cfg
