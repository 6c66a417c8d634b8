#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/util/IdMap.h"

namespace Drom {

/// A map from ids to pointers that are never empty, for ids that count up in bit 18, as entity ids and instance ids
/// do. Neighbouring ids share a page of 2^kPageBits slots, so that entities made one after another, and mostly gone one
/// after another, touch the same few cache lines where a hash map would touch one line each. Empty pages wait on a
/// list shared by all maps of the kind, so a busy map stops allocating. Main thread only.
template <class Pointer, int kPageBits>
class IdPages {
public:
    IdPages() = default;
    IdPages(const IdPages&) = delete;
    IdPages(IdPages&& other) noexcept
        : pages_(std::exchange(other.pages_, {})), count_(std::exchange(other.count_, 0)) {}
    IdPages& operator=(IdPages&& other) noexcept {
        if (this != &other) {
            Clear();
            pages_ = std::exchange(other.pages_, {});
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }
    ~IdPages() { Clear(); }

    size_t Count() const { return count_; }

    /// Empty when the id is not there.
    Pointer Find(int64_t id) const {
        const Page* page = count_ != 0 ? pages_.Find(PageOf(id)) : nullptr;
        return page != nullptr ? page->slots[SlotOf(id)] : Pointer{};
    }

    /// False, and no change, when the id is taken.
    bool Add(int64_t id, Pointer value) {
        Page* page = pages_.Find(PageOf(id));
        if (page == nullptr) {
            page = TakeSparePage();
            pages_.Add(PageOf(id), page);
        }
        Pointer& slot = page->slots[SlotOf(id)];
        if (slot) {
            return false;
        }
        slot = std::move(value);
        ++page->count;
        ++count_;
        return true;
    }

    /// Removes `id`, or only when it holds `only` if that is given; false when nothing was removed.
    bool Remove(int64_t id, const void* only = nullptr) {
        Page* page = count_ != 0 ? pages_.Find(PageOf(id)) : nullptr;
        if (page == nullptr) {
            return false;
        }
        Pointer& slot = page->slots[SlotOf(id)];
        if (!slot || (only != nullptr && AddressOf(slot) != only)) {
            return false;
        }
        // Emptied first, so that whatever the last owner's release sets off finds the map whole.
        [[maybe_unused]] const Pointer removed = std::exchange(slot, Pointer{});
        --count_;
        if (--page->count == 0) {
            pages_.Remove(PageOf(id));
            Spares().push_back(page);
        }
        return true;
    }

    /// Calls `visit` with each value, in no particular order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        pages_.ForEach([&](const Page* page) {
            for (const Pointer& slot : page->slots) {
                if (slot) {
                    visit(slot);
                }
            }
        });
    }

    /// In no particular order.
    std::vector<Pointer> Values() const {
        std::vector<Pointer> values;
        if (count_ == 0) {
            return values;
        }
        values.reserve(count_);
        ForEach([&](const Pointer& value) { values.push_back(value); });
        return values;
    }

private:
    static constexpr int kCountShift = 18;
    static constexpr uint64_t kSlotMask = ((uint64_t{1} << kPageBits) - 1) << kCountShift;

    struct Page {
        std::array<Pointer, size_t{1} << kPageBits> slots{};
        size_t count = 0;
    };

    /// The id of the page's first slot.
    static int64_t PageOf(int64_t id) { return static_cast<int64_t>(static_cast<uint64_t>(id) & ~kSlotMask); }
    static size_t SlotOf(int64_t id) { return (static_cast<uint64_t>(id) & kSlotMask) >> kCountShift; }

    /// Never freed, so that maps in objects that outlive the others at exit still have somewhere to put their pages.
    static std::vector<Page*>& Spares() {
        static auto* spares = new std::vector<Page*>;
        return *spares;
    }

    static Page* TakeSparePage() {
        std::vector<Page*>& spares = Spares();
        if (spares.empty()) {
            return new Page;
        }
        Page* page = spares.back();
        spares.pop_back();
        return page;
    }

    static const void* AddressOf(const Pointer& pointer) {
        if constexpr (std::is_pointer_v<Pointer>) {
            return pointer;
        } else {
            return pointer.Get();
        }
    }

    void Clear() {
        if (count_ == 0) {
            return;
        }
        count_ = 0;
        std::exchange(pages_, {}).ForEach([](Page* page) {
            page->slots = {};
            page->count = 0;
            Spares().push_back(page);
        });
    }

    IdMap<Page*> pages_;
    size_t count_ = 0;
};

}  // namespace Drom
