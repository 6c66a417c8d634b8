#include "config/legacy/Category.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace Drom::Legacy {
namespace {

using Engine::Json;

int ParseId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is no id", text));
    }
    return id;
}

/// A field that the object does not mention keeps its default.
template <class T>
T ReadRecord(const Json& object) {
    T record;
    auto read = [&]<class Field>(const char* key, Field& field) {
        if (const Json value = object.value(key, Json()); !value.is_null()) {
            field = value.get<Field>();
        }
    };
    read("Id", record.Id);
    record.Describe(read);
    return record;
}

template <class T>
OrderedMap<int, T> ReadRecords(const std::string& text) {
    // The parser merges members of one name, so they are counted as they pass.
    size_t members = 0;
    const Json document = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json&) {
        members += depth == 1 && event == Json::parse_event_t::key ? 1 : 0;
        return true;
    });

    OrderedMap<int, T> records;
    for (const auto& [id, object] : document.get_ref<const Json::object_t&>()) {
        records.emplace(ParseId(id), ReadRecord<T>(object));
    }
    if (records.size() != members) {
        throw std::invalid_argument("an id occurs twice");
    }
    return records;
}

}  // namespace

template <class T>
void Category<T>::BeginInit() {
    try {
        dict_ = ReadRecords<T>(ConfigText);
    } catch (const std::exception& cause) {
        Log::Error(cause);
        std::throw_with_nested(
            std::runtime_error(fmt::format("Config:{}, parser json fail: {}", T::kName, ConfigText)));
    }
}

template class Category<Battle>;
template class Category<Buff>;
template class Category<EquipmentConfig>;
template class Category<Goldeffect>;
template class Category<Model>;
template class Category<SkillAddStatusEffectConfig>;
template class Category<SkillAttributesIcon>;
template class Category<SkillConfig>;
template class Category<SkillDamageEffectConfig>;
template class Category<UnitConfig>;

std::vector<std::unique_ptr<ACategory>> NewCategories() {
    std::vector<std::unique_ptr<ACategory>> categories;
    categories.push_back(std::make_unique<BattleCategory>());
    categories.push_back(std::make_unique<BuffCategory>());
    categories.push_back(std::make_unique<EquipmentConfigCategory>());
    categories.push_back(std::make_unique<GoldeffectCategory>());
    categories.push_back(std::make_unique<ModelCategory>());
    categories.push_back(std::make_unique<SkillAddStatusEffectConfigCategory>());
    categories.push_back(std::make_unique<SkillAttributesIconCategory>());
    categories.push_back(std::make_unique<SkillConfigCategory>());
    categories.push_back(std::make_unique<SkillDamageEffectConfigCategory>());
    categories.push_back(std::make_unique<UnitConfigCategory>());
    return categories;
}

}  // namespace Drom::Legacy
