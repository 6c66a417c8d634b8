#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Ref.h"

/// The design data: read-only tables of records, loaded once at start.
///
/// A record is an aggregate with three extras: `kName` ("module.Record"), `Describe`, which lists its fields once for
/// the reader and for the text form, and, when it is the row of a table, `TableKey`. A field is listed as
/// `field("Name", Name)`, or as `field("Name", Name, "key")` where its JSON key is spelled differently.
namespace cfg {

/// Design data that cannot be read, or a row that is needed and missing.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The answer of a lookup: a row, or nothing. Dereferencing nothing throws. Valid as long as the tables are.
template <class Record>
using Row = Engine::Ptr<const Record>;

/// A key as error messages show it.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (requires { key.first; }) {
        return "(" + KeyText(key.first) + ", " + KeyText(key.second) + ")";
    } else {
        return std::to_string(static_cast<int>(key));
    }
}

/// Records in file order, found by their `TableKey`. Iterating a table gives its records in that order.
template <class R>
class Table {
public:
    using Record = R;
    using Key = decltype(std::declval<const Record&>().TableKey());

    Table() = default;
    Table(Table&&) = default;
    Table& operator=(Table&&) = default;

    /// Appends a record. Throws when its key is taken.
    void Add(Record record) {
        const Key key = record.TableKey();
        if (dataMap_.contains(key)) {
            throw TableError("duplicate key " + KeyText(key));
        }
        dataMap_[key] = &dataList_.emplace_back(std::move(record));
    }

    Row<Record> GetOrDefault(const Key& key) const {
        const auto found = dataMap_.find(key);
        return found == dataMap_.end() ? nullptr : found->second;
    }

    /// Throws when there is no such row.
    const Record& Get(const Key& key) const {
        const Row<Record> row = GetOrDefault(key);
        if (!row) {
            throw TableError(std::string(Record::kName) + ": key not found: " + KeyText(key));
        }
        return *row;
    }
    const Record& operator[](const Key& key) const { return Get(key); }

    /// The lookup of a table that is keyed by a pair.
    template <class First, class Second>
    Row<Record> Get(First first, Second second) const {
        return GetOrDefault(Key{first, second});
    }

    const std::deque<Record>& DataList() const { return dataList_; }
    const std::map<Key, const Record*>& DataMap() const { return dataMap_; }  ///< Sorted by key.

    auto begin() const { return dataList_.begin(); }
    auto end() const { return dataList_.end(); }
    std::size_t size() const { return dataList_.size(); }
    bool empty() const { return dataList_.empty(); }

private:
    friend struct Tables;  // Links the rows to each other.

    std::deque<Record> dataList_;  // A deque, so that rows stay where they are.
    std::map<Key, const Record*> dataMap_;
};

}  // namespace cfg
