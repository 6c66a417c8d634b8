#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "config/legacy/Records.h"
#include "framework/Names.h"

namespace Drom::Legacy {

/// The records of one kind, read from a JSON object whose member names are their ids.
class ACategory {
public:
    virtual ~ACategory() = default;

    std::string ConfigText;

    /// "BattleCategory".
    virtual std::string Name() const = 0;
    virtual std::type_index ConfigType() const = 0;

    /// Parses `ConfigText`; logs and throws when it is broken. It may run on any thread.
    virtual void BeginInit() = 0;
};

template <class T>
class Category final : public ACategory {
public:
    /// The one made last, while it lives.
    static inline Category* Instance = nullptr;

    Category() { Instance = this; }
    ~Category() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }

    std::string Name() const override { return std::string(T::kName) + "Category"; }
    std::type_index ConfigType() const override { return typeid(T); }
    void BeginInit() override;

    Ptr<const T> Get(int id) const {
        const auto found = dict_.find(id);
        if (found == dict_.end()) {
            Log::Debug("not found config: Drom.{} id: {}", T::kName, id);
            return nullptr;
        }
        return &found->second;
    }

    /// Records have no names to be found by, so this always throws.
    const T& GetByName(std::string_view name) const {
        throw std::out_of_range(fmt::format("not found config: Drom.{} name: {}", T::kName, name));
    }

    const OrderedMap<int, T>& GetAll() const { return dict_; }

    /// The first record. Throws when there is none.
    const T& GetOne() const { return *Ptr<const T>(dict_.empty() ? nullptr : &dict_.begin()->second); }

private:
    OrderedMap<int, T> dict_;
};

using BattleCategory = Category<Battle>;
using BuffCategory = Category<Buff>;
using EquipmentConfigCategory = Category<EquipmentConfig>;
using GoldeffectCategory = Category<Goldeffect>;
using ModelCategory = Category<Model>;
using SkillAddStatusEffectConfigCategory = Category<SkillAddStatusEffectConfig>;
using SkillAttributesIconCategory = Category<SkillAttributesIcon>;
using SkillConfigCategory = Category<SkillConfig>;
using SkillDamageEffectConfigCategory = Category<SkillDamageEffectConfig>;
using UnitConfigCategory = Category<UnitConfig>;

/// One of each, not yet parsed.
std::vector<std::unique_ptr<ACategory>> NewCategories();

}  // namespace Drom::Legacy
