#pragma once

#include <memory>

#include "config/cfg/Tables.h"
#include "support/EngineTest.h"

namespace Testing {

/// Design data that the lookups read for as long as this object lives, with no config component.
///
///     TestTables tables;                          // empty, for rows of the test's own
///     tables->TbRank.Add({.Id = 1, .Exp = 10});
///
///     TestTables tables{ShippedTables()};         // the game's
class TestTables {
public:
    explicit TestTables(cfg::Tables tables = {}) : tables_(std::make_shared<cfg::Tables>(std::move(tables))) {
        cfg::SetCurrentTables(tables_);
    }
    ~TestTables() { cfg::SetCurrentTables(nullptr); }

    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;

    cfg::Tables* operator->() const { return tables_.get(); }
    cfg::Tables& operator*() const { return *tables_; }

private:
    std::shared_ptr<cfg::Tables> tables_;
};

inline cfg::Tables::Loader ShippedTableFiles() {
    return cfg::FolderLoader(SourceFolder() / "content/tables");
}

inline cfg::Tables ShippedTables() {
    return cfg::Tables(ShippedTableFiles());
}

/// A row for a test to change. It must keep its key.
template <class Record>
Record& Edit(cfg::Table<Record>& table, const typename cfg::Table<Record>::Key& key) {
    return const_cast<Record&>(table.Get(key));
}

}  // namespace Testing
