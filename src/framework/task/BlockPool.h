/*
 * Keeps freed blocks in linked lists by size, and serves later requests from them. The lists are
 * static and unlocked, so taking and returning must stay on one thread. A block must come back
 * with the size it was asked for, because that alone picks its shelf.
 */
#pragma once

#include <array>
#include <cstddef>
#include <new>

namespace Drom::Detail {

/// Recycles the memory of tasks and coroutine frames, so that a warm game awaits without touching the heap.
class BlockPool {
public:
    static void* Take(size_t size) {
        if (!IsPooled(size)) {
            return ::operator new(size);
        }
        Shelf& shelf = shelves_[size / kStep];
        if (shelf.first == nullptr) {
            // Rounded up so that the block fits every size of its shelf: 100 bytes go to shelf 1,
            // which serves 64 to 127, and get 128.
            return ::operator new((size / kStep + 1) * kStep);
        }
        Idle* block = shelf.first;
        shelf.first = block->next;
        --shelf.count;
        return block;
    }

    static void Return(void* block, size_t size) noexcept {
        if (!IsPooled(size) || shelves_[size / kStep].count == kMostIdle) {
            ::operator delete(block);
            return;
        }
        Shelf& shelf = shelves_[size / kStep];
        // The link lives in the idle block itself, so the list needs no memory of its own.
        shelf.first = new (block) Idle{shelf.first};
        ++shelf.count;
    }

private:
    static constexpr size_t kStep = 64;
    static constexpr size_t kShelves = 32;
    static constexpr int kMostIdle = 1000;

    struct Idle {
        Idle* next;
    };
    struct Shelf {
        Idle* first;
        int count;
    };

    /// Reused memory would hide a stale frame from AddressSanitizer.
    static constexpr bool IsPooled(size_t size) { return !__has_feature(address_sanitizer) && size < kStep * kShelves; }

    static inline std::array<Shelf, kShelves> shelves_{};
};

struct Pooled {
    static void* operator new(size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, size_t size) noexcept { BlockPool::Return(block, size); }
};

}  // namespace Drom::Detail
