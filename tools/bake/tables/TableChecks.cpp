#include "bake/tables/TableChecks.h"

#include "bake/tables/Inspector.h"
#include "game/player/Ids.h"

namespace Bake {

Inspector::Inspector(cfg::Tables& tables, const AssetExists& assetExists) : tables(tables), assetExists_(assetExists) {
    tables.ForEach([this](const char* file, const auto& table) { files_[&table] = file; });
}

void Inspector::Asset(std::string_view field, const std::string& path) {
    Require(assetExists_(path), "{}: there is no asset \"{}\"", field, path);
}

void Inspector::PartInSlot(std::string_view field, int partId, int slot) {
    const auto part = Link(field, tables.TbPart, partId);
    if (part && part->ModelId_Ref) {
        Require(Kivo::PartType::GetPart(static_cast<int>(part->ModelId_Ref->PartType)) == slot,
                "{}: part {} does not fit slot {}", field, partId, slot);
    }
}

std::vector<TableMistake> CheckTables(cfg::Tables& tables, const AssetExists& assetExists) {
    Inspector inspector(tables, assetExists);
    inspector.Each(tables.TbSetup, [](const auto&) {});
    inspector.Require(tables.TbSetup.size() == 1, "the table needs exactly one row");
    if (inspector.mistakes.empty()) {
        CheckProgression(inspector);
        CheckChickens(inspector);
        CheckFights(inspector);
    }
    return std::move(inspector.mistakes);
}

}  // namespace Bake
