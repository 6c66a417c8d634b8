#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/core/ContentError.h"

namespace Bake {

/// A piece of a YAML file that remembers where it was written. Maps keep their order.
///
/// The `As...` accessors throw a ContentError at the value's own line when it is of another type, so a baker reads
/// what it expects and gets its error messages for nothing.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Map = std::vector<Member>;
    using Data = std::variant<std::monostate, bool, double, std::string, List, Map>;

    Value() = default;
    Value(Data data, Location where);

    /// Plain scalars become null, booleans or numbers where they look like one; quoted scalars are always texts.
    static Value ParseYaml(const std::string& text, const Location& file);

    const Location& Where() const { return where_; }
    [[noreturn]] void Fail(std::string_view reason) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsBool() const { return std::holds_alternative<bool>(data_); }
    bool IsNumber() const { return std::holds_alternative<double>(data_); }
    bool IsText() const { return std::holds_alternative<std::string>(data_); }
    bool IsList() const { return std::holds_alternative<List>(data_); }
    bool IsMap() const { return std::holds_alternative<Map>(data_); }

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    int AsInt() const;
    const std::string& AsText() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();

    /// A text, number or boolean as it would be written.
    std::string Spelling() const;

    /// The member of a map, or null when it has none of that name.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);

    /// A member that must be there.
    const Value& At(std::string_view key) const;

    /// Replaces a member in place, or appends it.
    void Set(std::string_view key, Value value);

    /// Removes a member and hands it over.
    std::optional<Value> Take(std::string_view key);

    /// Fails at the first member of this map whose key is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Whole numbers become integers.
    nlohmann::ordered_json ToJson() const;

private:
    template <class T>
    const T& Expect(std::string_view what) const;

    Data data_;
    Location where_;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace Bake
