#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/cfg/Tables.h"

namespace Bake {

/// Something in the design data that the rules cannot work with.
struct TableMistake {
    std::string file;  ///< As `cfg::Tables::ForEach` names it.
    int row = 0;       ///< From 1; 0 for the table as a whole.
    std::string reason;
};

using AssetExists = std::function<bool(std::string_view path)>;

/// Checks that every id, text and asset that a row names exists, and all that the rules take for granted.
std::vector<TableMistake> CheckTables(cfg::Tables& tables, const AssetExists& assetExists);

}  // namespace Bake
