#include "engine/platform/LargePages.h"

#include <cstdint>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define KIVO_LARGE_PAGES 1
#endif

namespace Engine::LargePages {

#ifdef KIVO_LARGE_PAGES

namespace {

/// How far ahead of its use the heap grows.
constexpr int kHeadroomBytes = 32 << 20;

/// The heap is advised up to here; empty before the start.
char* advisedTo = nullptr;

char* PageStart(char* address) {
    static const auto kPageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return address - (reinterpret_cast<std::uintptr_t>(address) % kPageBytes);
}

/// The end of the heap that grows by moving the program's break. An allocator of its own, as under the sanitizers,
/// never moves it, and then there is nothing to follow.
char* HeapEnd() {
    return static_cast<char*>(sbrk(0));
}

}  // namespace

void Start() {
    if (advisedTo != nullptr) {
        return;
    }
    mallopt(M_TOP_PAD, kHeadroomBytes);
    advisedTo = PageStart(HeapEnd());
    Follow();
}

void Follow() {
    char* end = HeapEnd();
    if (advisedTo == nullptr || end == advisedTo) {
        return;
    }
    // Room that the heap gave back and takes again is new to the system, and has to be advised again.
    if (end > advisedTo) {
        // Refused where the system has no large pages; then the heap simply stays on small ones.
        madvise(advisedTo, end - advisedTo, MADV_HUGEPAGE);
    }
    advisedTo = PageStart(end);
}

#else

void Start() {}
void Follow() {}

#endif

}  // namespace Engine::LargePages
