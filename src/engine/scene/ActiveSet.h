#pragma once

#include <unordered_map>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order they were enabled. A component adds itself in `OnEnable` and
/// removes itself in `OnDisable`; both are safe during `ForEach`.
template <class T>
class ActiveSet {
public:
    static void Add(T& member) {
        if (places_.emplace(&member, members_.size()).second) {
            members_.push_back(&member);
        }
    }

    static void Remove(T& member) {
        if (const auto found = places_.find(&member); found != places_.end()) {
            members_[found->second] = nullptr;
            places_.erase(found);
            CloseGaps();
        }
    }

    static size_t Count() { return places_.size(); }

    /// Visits those that are in the set when the walk begins and still in it when their turn comes.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        const Walk walk;
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (i + kAhead < count) {
                __builtin_prefetch(members_[i + kAhead]);
            }
            if (members_[i] != nullptr) {
                visit(*members_[i]);
            }
        }
    }

private:
    /// Members lie all over the heap and a walk visits thousands of them, so it asks for the next ones early.
    static constexpr size_t kAhead = 4;

    struct Walk {
        Walk() { ++walks_; }
        ~Walk() {
            --walks_;
            CloseGaps();
        }
    };

    static void CloseGaps() {
        if (walks_ > 0 || members_.size() <= 2 * places_.size()) {
            return;
        }
        std::erase(members_, nullptr);
        for (size_t i = 0; i < members_.size(); ++i) {
            places_[members_[i]] = i;
        }
    }

    static inline std::vector<T*> members_;
    static inline std::unordered_map<T*, size_t> places_;
    static inline int walks_ = 0;
};

}  // namespace Engine
