#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Drom {

/// A map from a key to several values. A key is there exactly while it has a value.
/// Removed keys leave their memory for the next ones, so a busy table stops allocating.
template <class Map>
class BasicMultiMap {
public:
    using Key = Map::key_type;
    using Values = Map::mapped_type;
    using Value = Values::value_type;

    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }
    bool empty() const { return map_.empty(); }
    /// The number of keys.
    size_t size() const { return map_.size(); }
    void clear() { map_.clear(); }

    /// The number of values under all keys.
    size_t Count() const {
        size_t count = 0;
        for (const auto& [key, values] : map_) {
            count += values.size();
        }
        return count;
    }

    void Add(const Key& key, Value value) {
        Values& values = ValuesOf(key);
        values.insert(values.end(), std::move(value));
    }

    /// Removes the first `value` under `key`; false when there is none.
    bool Remove(const Key& key, const Value& value) {
        if (!Contains(key, value)) {
            return false;
        }
        Values& values = map_.at(key);
        values.erase(std::find(values.begin(), values.end(), value));
        if (values.empty()) {
            Remove(key);
        }
        return true;
    }

    /// Removes `key` with all its values.
    bool Remove(const Key& key) {
        typename Map::node_type node = map_.extract(key);
        if (node.empty()) {
            return false;
        }
        node.mapped().clear();
        spares_.push_back(std::move(node));
        return true;
    }

    /// The live values of `key`; empty when it is absent.
    const Values& operator[](const Key& key) const {
        static const Values kEmpty;
        const auto found = map_.find(key);
        return found != map_.end() ? found->second : kEmpty;
    }

    std::vector<Value> GetAll(const Key& key) const { return {(*this)[key].begin(), (*this)[key].end()}; }
    Value GetOne(const Key& key) const { return (*this)[key].empty() ? Value{} : *(*this)[key].begin(); }
    bool Contains(const Key& key, const Value& value) const { return std::ranges::count((*this)[key], value) > 0; }
    const Map& GetDictionary() const { return map_; }

private:
    Values& ValuesOf(const Key& key) {
        // Due times mostly come in ascending order, so a sorted map is tried at its end before it is searched.
        if constexpr (requires { map_.rbegin(); }) {
            if (!map_.empty() && map_.rbegin()->first == key) {
                return map_.rbegin()->second;
            }
        }
        if (spares_.empty()) {
            return map_[key];
        }

        // The spare stays where it is when the key is there already.
        spares_.back().key() = key;
        const auto entry = map_.insert(map_.end(), std::move(spares_.back()));
        if (spares_.back().empty()) {
            spares_.pop_back();
        }
        return entry->second;
    }

    Map map_;
    std::vector<typename Map::node_type> spares_;
};

/// Keys ascend, and the values of a key stay in the order they were added.
template <class K, class V>
using MultiMap = BasicMultiMap<std::map<K, std::vector<V>>>;

template <class K, class V>
using MultiMapSet = BasicMultiMap<std::map<K, std::unordered_set<V>>>;

template <class K, class V>
using UnOrderMultiMap = BasicMultiMap<std::unordered_map<K, std::vector<V>>>;

template <class K, class V>
using UnOrderMultiMapSet = BasicMultiMap<std::unordered_map<K, std::unordered_set<V>>>;

/// A value under a key and a sub-key.
template <class T, class M, class N>
class MultiDictionary {
public:
    const std::unordered_map<M, N>* TryGetDic(const T& key) const {
        const auto found = map_.find(key);
        return found != map_.end() ? &found->second : nullptr;
    }

    std::optional<N> TryGetValue(const T& key, const M& subKey) const {
        return ContainSubKey(key, subKey) ? std::optional(map_.at(key).at(subKey)) : std::nullopt;
    }

    void Add(const T& key, const M& subKey, N value) {
        if (!map_[key].emplace(subKey, std::move(value)).second) {
            throw std::invalid_argument("the sub-key is already there");
        }
    }

    bool Remove(const T& key, const M& subKey) {
        if (!ContainSubKey(key, subKey)) {
            return false;
        }
        map_[key].erase(subKey);
        if (map_[key].empty()) {
            map_.erase(key);
        }
        return true;
    }

    bool ContainSubKey(const T& key, const M& subKey) const {
        const auto* inner = TryGetDic(key);
        return inner != nullptr && inner->contains(subKey);
    }

    /// `subKey` is there, and `value` is under any sub-key of `key`.
    bool ContainValue(const T& key, const M& subKey, const N& value) const {
        return ContainSubKey(key, subKey) &&
               std::ranges::any_of(map_.at(key), [&](const auto& entry) { return entry.second == value; });
    }

private:
    std::unordered_map<T, std::unordered_map<M, N>> map_;
};

}  // namespace Drom
