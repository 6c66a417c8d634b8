#pragma once

#include <fmt/format.h>

#include "bake/tables/TableChecks.h"

namespace Bake {

/// Walks the rows of the tables and files what it finds under the row it stands on.
class Inspector {
public:
    Inspector(cfg::Tables& tables, const AssetExists& assetExists);

    const cfg::Tables& tables;
    std::vector<TableMistake> mistakes;

    /// Calls `check(row)` for every row. Afterwards the inspector stands on the table as a whole.
    template <class Record>
    void Each(const cfg::Table<Record>& table, const auto& check) {
        file_ = files_.at(&table);
        row_ = 0;
        for (const Record& record : table) {
            ++row_;
            check(record);
        }
        row_ = 0;
    }

    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
        if (!holds) {
            mistakes.push_back({file_, row_, fmt::format(reason, std::forward<Args>(args)...)});
        }
    }

    /// The row that `field` names; a mistake when there is none.
    template <class Record>
    cfg::Row<Record> Link(std::string_view field, const cfg::Table<Record>& table,
                          const typename cfg::Table<Record>::Key& key) {
        const cfg::Row<Record> row = table.GetOrDefault(key);
        Require(static_cast<bool>(row), "{}: {} is not in {}", field, cfg::KeyText(key), files_.at(&table));
        return row;
    }

    /// The same for a field in which 0 means none.
    template <class Record>
    void OptionalLink(std::string_view field, const cfg::Table<Record>& table, int key) {
        if (key != 0) {
            Link(field, table, key);
        }
    }

    template <class Record>
    void Links(std::string_view field, const cfg::Table<Record>& table, const std::vector<int>& keys) {
        for (const int key : keys) {
            Link(field, table, key);
        }
    }

    /// The keys must be 1, 2, 3... and there must be at least one.
    template <class Record>
    void NoGaps(const cfg::Table<Record>& table) {
        Each(table, [&](const Record& record) {
            Require(record.TableKey() >= 1 && record.TableKey() <= std::ssize(table),
                    "the rows must be numbered from 1 without gaps");
        });
        Require(!table.empty(), "the table needs a row");
    }

    void Text(std::string_view field, int id) { Link(field, tables.TbLanguage, id); }
    void Asset(std::string_view field, const std::string& path);

    /// `partId` must be a part of that slot.
    void PartInSlot(std::string_view field, int partId, int slot);

private:
    const AssetExists& assetExists_;
    std::map<const void*, std::string> files_;
    std::string file_;
    int row_ = 0;
};

void CheckProgression(Inspector& inspector);
void CheckChickens(Inspector& inspector);
void CheckFights(Inspector& inspector);

}  // namespace Bake
