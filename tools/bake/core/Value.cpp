/*
 * Turns YAML into a tree of values that each remember where they stood, and gives typed access to
 * it. ParseYaml loads the text and Convert walks the nodes recursively; afterwards the readers
 * check the kind they are asked for, and a mismatch ends in Fail, which throws with the value's
 * own place. Numbers are held as doubles, so whether one is whole is decided when it is read as an
 * int or written as JSON.
 */
#include "bake/core/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace Bake {
namespace {

/// Beyond this a double no longer holds every integer.
constexpr double kLargestExactInteger = 9007199254740992.0;

bool IsWhole(double number) {
    // The bound also turns down infinity, which equals its own floor.
    return number == std::floor(number) && std::abs(number) <= kLargestExactInteger;
}

Value::Data ReadPlainScalar(const std::string& text) {
    // Other spellings, such as True or yes, stay texts.
    if (text == "true" || text == "false") {
        return text == "true";
    }
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must use up the whole text: "1e3" gives 1000, while "12px" stops at the p and
    // stays a text. So do "inf", which is not finite, and "1e999", which is out of range.
    if (error == std::errc() && stop == end && std::isfinite(number)) {
        return number;
    }
    return text;
}

Value Convert(const YAML::Node& node, const Location& where);

Value ConvertMap(const YAML::Node& node, const Location& where) {
    Value map(Value::Map{}, where);
    for (const auto& entry : node) {
        // A member lies at its key, also when its value starts on the next line.
        const Location keyPlace = where.AtLine(entry.first.Mark().line + 1);
        if (!entry.first.IsScalar()) {
            throw ContentError(keyPlace, "a key must be a plain word");
        }
        const std::string& key = entry.first.Scalar();
        // Set would replace the earlier value without a word.
        if (map.Find(key)) {
            throw ContentError(keyPlace, fmt::format("duplicate key '{}'", key));
        }
        map.Set(key, Convert(entry.second, keyPlace));
    }
    return map;
}

Value Convert(const YAML::Node& node, const Location& where) {
    if (node.IsMap()) {
        return ConvertMap(node, where);
    }
    if (node.IsSequence()) {
        Value::List list;
        for (const YAML::Node& item : node) {
            list.push_back(Convert(item, where.AtLine(item.Mark().line + 1)));
        }
        return Value(std::move(list), where);
    }
    if (node.IsScalar()) {
        // yaml-cpp tags a plain scalar "?" and a quoted one "!", so 12 becomes a number and "12"
        // stays a text.
        const bool isPlain = node.Tag() == "?";
        return Value(isPlain ? ReadPlainScalar(node.Scalar()) : Value::Data(node.Scalar()), where);
    }
    return Value({}, where);
}

}  // namespace

Value::Value(Data data, Location where) : data_(std::move(data)), where_(std::move(where)) {}

Value Value::ParseYaml(const std::string& text, const Location& file) {
    try {
        return Convert(YAML::Load(text), file.AtLine(1));
    } catch (const YAML::Exception& error) {
        // An error without a place has line -1, which becomes 0, the file as a whole.
        throw ContentError(file.AtLine(error.mark.line + 1), error.msg);
    }
}

void Value::Fail(std::string_view reason) const {
    throw ContentError(where_, reason);
}

template <class T>
const T& Value::Expect(std::string_view what) const {
    if (const T* held = std::get_if<T>(&data_)) {
        return *held;
    }
    // Indexed by the alternative that is held, so the order must follow that of Data.
    static constexpr std::array kKinds = {"nothing", "a boolean", "a number", "a text", "a list", "a map"};
    const std::string found = IsText() ? fmt::format("'{}'", AsText()) : kKinds.at(data_.index());
    Fail(fmt::format("expected {}, found {}", what, found));
}

bool Value::AsBool() const {
    return Expect<bool>("true or false");
}

double Value::AsNumber() const {
    return Expect<double>("a number");
}

int Value::AsInt() const {
    const double number = AsNumber();
    // IsWhole goes first, as it bounds the number for the cast to int64_t. 2.5 fails there;
    // 3000000000 passes it but does not fit a 32-bit int.
    if (!IsWhole(number) || !std::in_range<int>(static_cast<int64_t>(number))) {
        Fail(fmt::format("expected a whole number, found {}", number));
    }
    return static_cast<int>(number);
}

const std::string& Value::AsText() const {
    return Expect<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return Expect<List>("a list");
}

Value::List& Value::AsList() {
    // The object itself is not const here, so casting the const result back is allowed.
    return const_cast<List&>(std::as_const(*this).AsList());
}

const Value::Map& Value::AsMap() const {
    return Expect<Map>("a map");
}

Value::Map& Value::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

std::string Value::Spelling() const {
    if (IsNumber()) {
        return fmt::format("{}", AsNumber());
    }
    if (IsBool()) {
        return fmt::format("{}", AsBool());
    }
    // A list, a map or nothing fails here.
    return AsText();
}

const Value* Value::Find(std::string_view key) const {
    const Map& members = AsMap();
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    const Value* found = Find(key);
    if (!found) {
        // Reported at the map, since the missing member has no place.
        Fail(fmt::format("'{}' is missing", key));
    }
    return *found;
}

void Value::Set(std::string_view key, Value value) {
    // A replaced member keeps its position among the others; a new one goes to the end.
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    AsMap().push_back({std::string(key), std::move(value)});
}

std::optional<Value> Value::Take(std::string_view key) {
    Map& members = AsMap();
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) {
        return std::nullopt;
    }
    // Moved out first, because erase destroys the member.
    Value taken = std::move(found->value);
    members.erase(found);
    return taken;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Member& member : AsMap()) {
        if (std::ranges::find(keys, member.key) == keys.end()) {
            member.value.Fail(fmt::format("unknown key '{}'; expected one of {}", member.key, fmt::join(keys, ", ")));
        }
    }
}

nlohmann::ordered_json Value::ToJson() const {
    using Json = nlohmann::ordered_json;
    if (IsMap()) {
        Json object = Json::object();
        for (const auto& [key, value] : AsMap()) {
            object[key] = value.ToJson();
        }
        return object;
    }
    if (IsList()) {
        Json array = Json::array();
        for (const Value& item : AsList()) {
            array.push_back(item.ToJson());
        }
        return array;
    }
    if (IsNumber()) {
        // 3 is written as 3 and not as 3.0; 2.5 stays a fraction.
        return IsWhole(AsNumber()) ? Json(static_cast<int64_t>(AsNumber())) : Json(AsNumber());
    }
    if (IsBool()) {
        return AsBool();
    }
    // A value that holds nothing becomes null.
    return IsText() ? Json(AsText()) : Json();
}

}  // namespace Bake
