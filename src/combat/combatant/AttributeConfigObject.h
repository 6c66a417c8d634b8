#pragma once

#include <string>
#include <vector>

#include "engine/asset/Assets.h"

namespace Fraymo::Combat {

struct AttributeConfig {
    void Describe(Engine::Fields& fields);

    bool Enable = false;
    std::string AttributeName = "NewAttribute";
    std::string AliasName = "NewAttribute";
    std::string Guid;
};

struct StateConfig {
    void Describe(Engine::Fields& fields);

    bool Enable = false;
    std::string StateName = "NewState";
    std::string AliasName = "NewState";
    std::string Guid;
};

/// An ".attributes" asset: a designer's names for attributes and states. No rule of the fight reads it.
class AttributeConfigObject final : public Engine::Asset {
public:
    static constexpr std::string_view kExtension = ".attributes";

    void Describe(Engine::Fields& fields);

    std::vector<AttributeConfig> AttributeConfigs;
    std::vector<StateConfig> StateConfigs;
    std::vector<std::vector<bool>> StateMutexTable;  ///< Which states exclude each other.
};

}  // namespace Fraymo::Combat
