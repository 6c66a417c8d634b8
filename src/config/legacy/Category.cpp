/*
 * Parses the JSON text of each category into records by id, and makes the full set of categories.
 * `ConfigText` must be filled before `BeginInit`, which parses through two helper types that add
 * the shared id and refuse duplicates, then keeps plain records only.
 */
#include "config/legacy/Category.h"

#include "framework/util/JsonHelper.h"

namespace Drom::Legacy {
namespace {

/// A record as its text has it: with the `Id` that all kinds share.
template <class T>
struct WithId : T {
    // Hides the record's own `Describe` and calls it after listing `Id`, so the kinds need not
    // list it themselves.
    void Describe(auto& field) {
        field("Id", this->Id);
        T::Describe(field);
    }
};

/// A map that takes each id once.
template <class T>
struct UniqueIds : OrderedMap<int, T> {
    // Hides the map's own operator, which would return the existing entry and let a second record
    // overwrite the first.
    T& operator[](int id) {
        const auto [entry, isNew] = this->emplace(id, T{});
        if (!isNew) {
            throw JsonHelper::Unreadable("the id occurs twice");
        }
        return entry->second;
    }
};

template <class T>
OrderedMap<int, T> ReadRecords(const std::string& text) {
    OrderedMap<int, T> records;
    for (const auto& [id, record] : JsonHelper::FromJson<UniqueIds<WithId<T>>>(text)) {
        // Copies only the `T` part, which drops the helper type.
        records.emplace(id, record);
    }
    return records;
}

}  // namespace

template <class T>
void Category<T>::BeginInit() {
    try {
        // Assigned only once the whole text has been read, so a failure leaves the former records
        // in place.
        dict_ = ReadRecords<T>(ConfigText);
    } catch (const std::exception& cause) {
        Log::Error(cause);
        std::throw_with_nested(
            std::runtime_error(fmt::format("Config:{}, parser json fail: {}", T::kName, ConfigText)));
    }
}

// The body of `BeginInit` is visible only here, so each kind needs a line of its own.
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
    // Each constructor also sets that category's `Instance`, so a second call redirects them to
    // the newer set.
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
