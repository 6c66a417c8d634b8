#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/util/TypeIndex.h"

namespace Drom {

/// Keeps emptied containers, with their capacity, for the next user of the same type.
class MonoPool {
public:
    static MonoPool& Instance() {
        static MonoPool instance;
        return instance;
    }

    template <class T>
    T Fetch() {
        std::vector<T>& idle = IdleOf<T>();
        if (idle.empty()) {
            return {};
        }
        T container = std::move(idle.back());
        idle.pop_back();
        return container;
    }

    /// Stores `container` as it is: empty it first.
    template <class T>
    void Recycle(T container) {
        IdleOf<T>().push_back(std::move(container));
    }

    void Dispose() { pool_.clear(); }

private:
    template <class T>
    std::vector<T>& IdleOf() {
        std::shared_ptr<void>& idle = pool_[TypeIndex<T>()];
        if (!idle) {
            idle = std::make_shared<std::vector<T>>();
        }
        return *static_cast<std::vector<T>*>(idle.get());
    }

    std::map<size_t, std::shared_ptr<void>> pool_;
};

/// A scratch list whose memory comes from `MonoPool` and goes back there with the list.
template <class T>
class ListComponent final : public std::vector<T> {
public:
    static ListComponent Create() { return ListComponent(); }

    ListComponent(const ListComponent&) = delete;
    ~ListComponent() { Dispose(); }

    void Dispose() {
        this->clear();
        if (this->capacity() > 0) {
            MonoPool::Instance().Recycle<std::vector<T>>(std::move(*this));
        }
    }

private:
    ListComponent() : std::vector<T>(MonoPool::Instance().Fetch<std::vector<T>>()) {}
};

}  // namespace Drom
