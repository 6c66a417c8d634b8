#pragma once

#include <map>
#include <string>

namespace Drom::Legacy {

/// The texts of the categories by category name: "BattleCategory".
using CategoryTexts = std::map<std::string, std::string>;

/// Where those texts come from.
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;

    virtual void GetAllConfigBytes(CategoryTexts& output) = 0;
    virtual std::string GetOneConfigBytes(const std::string& assetName) = 0;
};

/// Reads the bundle "config", which then stays loaded. An asset is named like its category without "Category"; its
/// first letter may be small.
class ConfigLoader final : public IConfigLoader {
public:
    void GetAllConfigBytes(CategoryTexts& output) override;
    std::string GetOneConfigBytes(const std::string& assetName) override;
};

}  // namespace Drom::Legacy
