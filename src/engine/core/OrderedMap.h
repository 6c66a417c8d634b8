#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that keeps its keys in the order they were added. Lookups are linear: it is for a few dozen entries.
/// Adding or erasing invalidates iterators and references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }

    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        const auto found = find(key);
        if (found == end()) {
            throw std::out_of_range("key not in map");
        }
        return found->second;
    }

    /// The value under `key`, or a default one.
    Value GetOrDefault(const auto& key) const {
        const auto found = find(key);
        return found != end() ? found->second : Value{};
    }

    Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }

    /// Adds the entry unless the key is there; the flag says whether it was added.
    auto emplace(Key key, Value value) {
        if (const auto found = find(key); found != end()) {
            return std::pair(found, false);
        }
        entries_.emplace_back(std::move(key), std::move(value));
        return std::pair(std::prev(end()), true);
    }

    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        entries_.erase(found);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto HasKey(const auto& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::vector<value_type> entries_;
};

}  // namespace Engine
