/*
 * Turns the JSON text of each design table into typed records and links the rows that refer to one
 * another. The loading constructor visits the tables, parses each text and passes it to the `Read`
 * overload for tables, which works down through records and lists to single values. A value that
 * does not fit throws, and each level on the way up puts its place in front of the message.
 * Linking comes last, because a row may refer to a table that loads later. A shared pointer at
 * file scope holds the tables that `CurrentTables` gives out, so it has to be set before that
 * call.
 */
#include "config/cfg/Tables.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/cfg/RecordText.h"

namespace cfg {
namespace {

using Json = nlohmann::json;

std::shared_ptr<const Tables> currentTables;

void Expect(bool holds, std::string_view expected) {
    if (!holds) {
        throw TableError(fmt::format("expected {}", expected));
    }
}

/// Runs `read`; a failure gets `place` and `name` put in front of its message.
void Within(std::string_view place, const auto& name, const auto& read) {
    // Nested calls build the path from the inside out, as in "table part_tbpart: row 3: key x:
    // expected a number". Parser and loader exceptions also leave here as a `TableError`.
    try {
        read();
    } catch (const std::exception& error) {
        throw TableError(fmt::format("{} {}: {}", place, name, error.what()));
    }
}

/// Reads the fields that a record lists from one JSON object.
struct FieldReader {
    const Json& object;

    template <class T>
    void operator()(const char* name, T& field, const char* key = nullptr) const;
};

/// A fraction is dropped.
void Read(const Json& json, int& value) {
    // The fraction goes before the range check, so 3.9 gives 3 and -3.9 gives -3. The check has to
    // precede the cast, which is undefined for a number outside the range of `int`.
    Expect(json.is_number(), "a number");
    const double number = std::trunc(json.get<double>());
    Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "a 32-bit number");
    value = static_cast<int>(number);
}

void Read(const Json& json, float& value) {
    Expect(json.is_number(), "a number");
    // Compared as a double, because 1e39, for example, is a valid JSON number but beyond the
    // largest float.
    Expect(std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a number that fits a float");
    value = json.get<float>();
}

void Read(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void Read(const Json& json, std::string& value) {
    Expect(json.is_string(), "a string");
    value = json.get<std::string>();
}

void Read(const Json& json, std::optional<int>& value) {
    // Null leaves the field as it was; a key that is absent has the same effect, through
    // `FieldReader`.
    if (!json.is_null()) {
        Read(json, value.emplace());
    }
}

void Read(const Json& json, Engine::Vec3& value) {
    Expect(json.is_object(), "an object");
    const FieldReader field{json};
    field("x", value.x);
    field("y", value.y);
    field("z", value.z);
}

void Read(const Json& json, language::Texts& texts) {
    Expect(json.is_array(), "an array");
    for (const Json& pair : json) {
        Expect(pair.is_array() && pair.size() >= 2 && pair[0].is_string() && pair[1].is_string(), "[code, text] pairs");
        const std::string code = pair[0];
        // Checked before the append, so a repeated code throws instead of adding a second text.
        Expect(std::ranges::count(texts, code, &language::Texts::value_type::first) == 0, "each language once");
        texts.emplace_back(code, pair[1]);
    }
}

template <class Enum>
    requires std::is_enum_v<Enum>
void Read(const Json& json, Enum& value) {
    // Goes through the `int` overload, so enums get the same truncation and range check.
    int number = 0;
    Read(json, number);
    value = static_cast<Enum>(number);
}

void Read(const Json& json, Record auto& record) {
    Expect(json.is_object(), "an object");
    const FieldReader field{json};
    record.Describe(field);
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    Expect(json.is_array(), "an array");
    for (const Json& element : json) {
        // The size is taken before the element is appended, so entries count from 1 in messages.
        Within("entry", list.size() + 1, [&] { Read(element, list.emplace_back()); });
    }
}

// Defined below the `Read` overloads for field types, because a call with an `int` or a `float`
// finds only those declared before this template.
template <class T>
void FieldReader::operator()(const char* name, T& field, const char* key) const {
    key = key ? key : name;
    const auto found = object.find(key);
    if (found != object.end()) {
        Within("key", key, [&] { Read(*found, field); });
    } else if (!std::same_as<T, std::optional<int>>) {
        // Only a `std::optional<int>` may be absent. Keys that the record does not list are
        // ignored.
        throw TableError(fmt::format("key {} is missing", key));
    }
}

template <class T>
void Read(const Json& json, Table<T>& table) {
    Expect(json.is_array(), "an array of rows");
    for (const Json& row : json) {
        Within("row", table.size() + 1, [&] {
            T record;
            Read(row, record);
            table.Add(std::move(record));
        });
    }
}

}  // namespace

Tables::Tables(const Loader& loader) {
    ForEach(
        [&](const char* file, auto& table) { Within("table", file, [&] { Read(Json::parse(loader(file)), table); }); });
    // Must follow the whole loop: parts load before the part models they refer to.
    Resolve();
}

void Tables::Resolve() {
    for (item::Item& item : TbItem.dataList_) {
        // An id without a row gives an empty reference, not an error. The pointers hold because a
        // deque does not move its elements when it grows.
        item.UpgradeToItemId_Ref = TbItem.GetOrDefault(item.UpgradeToItemId);
    }
    for (part::Part& part : TbPart.dataList_) {
        part.ModelId_Ref = TbPartmodel.GetOrDefault(part.ModelId);
    }
    for (skillshowkv::Skillshowkv& line : TbSkillshowkv.dataList_) {
        line.SkillID_Ref = TbSkill.GetOrDefault(line.SkillID);
    }
}

Tables::Loader FolderLoader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& file) {
        const std::filesystem::path path = folder / (file + ".json");
        std::ifstream stream(path, std::ios::binary);
        if (!stream) {
            throw TableError("cannot open " + path.string());
        }
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
}

const Tables& CurrentTables() {
    if (!currentTables) {
        throw TableError("the config tables are not loaded");
    }
    return *currentTables;
}

void SetCurrentTables(std::shared_ptr<const Tables> tables) {
    // Drops this holder's share of the former tables; rows and references taken from them stay
    // valid only while someone else owns them.
    currentTables = std::move(tables);
}

}  // namespace cfg
