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
        : pages_(std::exchange(other.pages_, {})), count_(std::exchange(other.count_, 0)) {
        other.Forget();
    }
    IdPages& operator=(IdPages&& other) noexcept {
        if (this != &other) {
            Clear();
            pages_ = std::exchange(other.pages_, {});
            count_ = std::exchange(other.count_, 0);
            other.Forget();
        }
        return *this;
    }
    ~IdPages() { Clear(); }

    size_t Count() const { return count_; }

    /// Empty when the id is not there.
    [[gnu::always_inline]] Pointer Find(int64_t id) const {
        const Page* page = PageFor(id);
        return page != nullptr ? page->slots[SlotIndex(id)] : Pointer{};
    }

    /// The id's slot, which may be empty, or null when its page is not there; good until the map next changes.
    [[gnu::always_inline]] const Pointer* SlotOf(int64_t id) const {
        const Page* page = PageFor(id);
        return page != nullptr ? &page->slots[SlotIndex(id)] : nullptr;
    }

    /// False, and no change, when the id is taken.
    [[gnu::always_inline]] bool Add(int64_t id, Pointer value) {
        Page* page = PageFor(id);
        if (page == nullptr) [[unlikely]] {
            page = NewPage(PageOf(id));
        }
        Pointer& slot = page->slots[SlotIndex(id)];
        if (slot) {
            return false;
        }
        slot = std::move(value);
        ++page->count;
        ++count_;
        return true;
    }

    /// Removes `id`, or only when it holds `only` if that is given; false when nothing was removed.
    [[gnu::always_inline]] bool Remove(int64_t id, const void* only = nullptr) {
        Page* page = PageFor(id);
        if (page == nullptr) {
            return false;
        }
        Pointer& slot = page->slots[SlotIndex(id)];
        if (!slot || (only != nullptr && AddressOf(slot) != only)) {
            return false;
        }
        // Emptied first, so that whatever the last owner's release sets off finds the map whole.
        [[maybe_unused]] const Pointer removed = std::exchange(slot, Pointer{});
        --count_;
        if (--page->count == 0) [[unlikely]] {
            DropPage(PageOf(id), page);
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

    /// The pages last used, newest first; ids made one after another, and those going in the order they came, mostly
    /// find their page here without hashing.
    struct Recent {
        int64_t id = 0;
        Page* page = nullptr;
    };

    [[gnu::always_inline]] Page* PageFor(int64_t id) const {
        const int64_t pageId = PageOf(id);
        if (recent_[0].page != nullptr && recent_[0].id == pageId) {
            return recent_[0].page;
        }
        if (recent_[1].page != nullptr && recent_[1].id == pageId) {
            std::swap(recent_[0], recent_[1]);
            return recent_[0].page;
        }
        return count_ != 0 ? LookUp(pageId) : nullptr;
    }

    [[gnu::noinline]] Page* LookUp(int64_t pageId) const {
        Page* page = pages_.Find(pageId);
        if (page != nullptr) {
            Remember(pageId, page);
        }
        return page;
    }

    void Remember(int64_t pageId, Page* page) const {
        recent_[1] = recent_[0];
        recent_[0] = {pageId, page};
    }

    void Forget() const { recent_ = {}; }

    [[gnu::noinline]] Page* NewPage(int64_t pageId) {
        Page* page = TakeSparePage();
        pages_.Add(pageId, page);
        Remember(pageId, page);
        return page;
    }

    [[gnu::noinline]] void DropPage(int64_t pageId, Page* page) {
        pages_.Remove(pageId);
        Spares().push_back(page);
        for (Recent& recent : recent_) {
            if (recent.page == page) {
                recent = {};
            }
        }
    }

    /// The id of the page's first slot.
    static int64_t PageOf(int64_t id) { return static_cast<int64_t>(static_cast<uint64_t>(id) & ~kSlotMask); }
    static size_t SlotIndex(int64_t id) { return (static_cast<uint64_t>(id) & kSlotMask) >> kCountShift; }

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
        Forget();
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
    mutable std::array<Recent, 2> recent_{};
};

}  // namespace Drom
