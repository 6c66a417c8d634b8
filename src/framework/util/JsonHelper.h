#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

/// Records to compact JSON and back, in time proportional to their size. Safe on any thread.
///
/// A record has a `kName`, which is written as its first member "_t", and lists its fields in `Describe`. A field is a
/// bool, a number, an enum, a string, a record, a vector, a map from int, or an optional or a `Ref` of one of those.
namespace Drom::JsonHelper {

struct Unreadable final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Detail {

template <class T>
concept Record = requires { T::kName; };
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Enum = std::is_enum_v<T>;

class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(float value);
    void Write(const std::string& value);
    void Write(Enum auto value) { Write(static_cast<int>(value)); }

    void Write(std::integral auto value) {
        char digits[24];
        text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }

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
        const_cast<T&>(record).Describe(member);
        text += '}';
    }

    void Write(const Dictionary auto& entries) {
        text += '{';
        for (const auto& [key, value] : entries) {
            text += '"';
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
    void Close(char bracket);
};

// The parser's events go straight into the records, with no document in between.

struct ObjectStart {};
struct ArrayStart {};
using Token = std::variant<bool, int64_t, double, std::string_view, ObjectStart, ArrayStart>;

/// An open object or array of the text, and the container or record that it fills.
struct Frame {
    void* target = nullptr;  ///< Null while an unknown member is skipped.
    /// Stores the member `key`, or the next element. Gives the frame of a value that opens one.
    Frame (*store)(void* target, std::string_view key, const Token& token) = nullptr;
};

/// Stores the text's one value into `root`, unless that value is null.
void Parse(std::string_view text, Frame root);
int ParseKey(std::string_view key);

template <class Kind>
Kind Expect(const Token& token, std::string_view expected) {
    if (!std::holds_alternative<Kind>(token)) {
        throw Unreadable("expected " + std::string(expected));
    }
    return std::get<Kind>(token);
}

template <class T>
Frame StoreInside(void* target, std::string_view key, const Token& token);

Frame Store(bool& value, const Token& token);
Frame Store(float& value, const Token& token);
Frame Store(std::string& value, const Token& token);

template <std::signed_integral T>
Frame Store(T& value, const Token& token) {
    const auto number = Expect<int64_t>(token, "a whole number");
    if (!std::in_range<T>(number)) {
        throw Unreadable("the number is out of range");
    }
    value = static_cast<T>(number);
    return {};
}

template <Enum T>
Frame Store(T& value, const Token& token) {
    int number = 0;
    Store(number, token);
    value = static_cast<T>(number);
    return {};
}

template <class T>
    requires Record<T> || Dictionary<T> || List<T>
Frame Store(T& value, const Token& token) {
    if constexpr (List<T>) {
        Expect<ArrayStart>(token, "an array");
    } else {
        Expect<ObjectStart>(token, "an object");
    }
    value = T{};
    return {&value, StoreInside<T>};
}

template <class T>
Frame Store(Engine::Ref<T>& value, const Token& token) {
    value = Engine::MakeRef<T>();
    return Store(*value, token);
}

template <class T>
Frame Store(std::optional<T>& value, const Token& token) {
    return Store(value.emplace(), token);
}

template <class T>
Frame StoreInside(void* target, std::string_view key, const Token& token) {
    T& container = *static_cast<T*>(target);
    if constexpr (List<T>) {
        return Store(container.emplace_back(), token);
    } else if constexpr (Dictionary<T>) {
        return Store(container[ParseKey(key)], token);
    } else {
        Frame opened;
        auto member = [&](std::string_view name, auto& value) {
            if (name == key) {
                opened = Store(value, token);
            }
        };
        container.Describe(member);
        return opened;
    }
}

}  // namespace Detail

/// Whatever `value` holds, `FromJson` accepts the result. A good `expectedBytes` spares a long text its regrowing.
template <class T>
std::string ToJson(const T& value, size_t expectedBytes = 0) {
    Detail::Writer writer;
    writer.text.reserve(expectedBytes);
    writer.Write(value);
    return std::move(writer.text);
}

/// The same into `text`, in the room that it has: a long text that is written again and again then takes no new memory.
template <class T>
void ToJson(const T& value, std::string& text) {
    Detail::Writer writer;
    writer.text = std::move(text);
    writer.text.clear();
    writer.Write(value);
    text = std::move(writer.text);
}

/// Unknown members are skipped; a member that is missing or null keeps its default, and a null entry is left out.
/// Throws `Unreadable` for anything else that does not fit a `T`.
template <class T>
T FromJson(std::string_view text) {
    std::vector<T> values;
    Detail::Parse(text, {&values, Detail::StoreInside<std::vector<T>>});
    if (values.empty()) {
        throw Unreadable("expected a value");
    }
    return std::move(values.front());
}

}  // namespace Drom::JsonHelper
