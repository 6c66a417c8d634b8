#include "engine/platform/LargePages.h"

#include <cstdint>
#include <fstream>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Engine::LargePages {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

/// How far ahead of its use the heap grows, and how much free room it keeps when it gives memory back.
constexpr int kHeadroomBytes = 32 << 20;

/// Blocks from this size on are mappings of their own, which go back to the system whole when they are freed. A
/// fixed size, because any setting of the headroom also stops the C library from raising it as blocks are freed.
constexpr int kOwnMappingBytes = 128 << 10;

/// The heap that grows by moving the program's break; an allocator of its own, as under the sanitizers, never moves
/// the break, and then there is nothing to follow.
std::uintptr_t heapStart = 0;
std::uintptr_t lastEnd = 0;

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

/// Only "madvise" leaves the choice to the program: "always" gives large pages without asking, "never" refuses them.
bool SystemLeavesTheChoice() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(mode, modes) && modes.find("[madvise]") != std::string::npos;
}

}  // namespace

void Start() {
    if (heapStart != 0 || !SystemLeavesTheChoice()) {
        return;
    }
    mallopt(M_TOP_PAD, kHeadroomBytes);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    heapStart = HeapEnd() / pageBytes * pageBytes;
    lastEnd = heapStart;
}

void Follow() {
    const std::uintptr_t end = HeapEnd();
    if (heapStart == 0 || end == lastEnd) {
        return;
    }
    // From the start each time: room that the heap gave back and took again is new to the system, even below the
    // end it had before. The system skips what is advised already.
    if (end > heapStart) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the system call takes the address as a pointer.
        madvise(reinterpret_cast<void*>(heapStart), end - heapStart, MADV_HUGEPAGE);
    }
    lastEnd = end;
}

#else

void Start() {}
void Follow() {}

#endif

}  // namespace Engine::LargePages
