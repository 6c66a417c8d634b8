#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/platform/LargePages.h"

namespace Engine {
namespace {

/// The flags of the mapping that holds `address`, as the system lists them ("rd wr mr ... hg").
std::string MappingFlags(const void* address) {
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        if (std::istringstream range(line); range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= wanted && wanted < to;
        } else if (inside && line.starts_with("VmFlags:")) {
            return line + " ";
        }
    }
    return {};
}

/// Small blocks, as scene objects are, that together make the heap grow past its headroom.
std::vector<std::unique_ptr<char[]>> Crowd(int count) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.push_back(std::make_unique<char[]>(400));
    }
    return blocks;
}

TEST(LargePages, TheHeapGrowsOnThemAgainAfterGivingRoomBack) {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    if (std::string modes; !std::getline(mode, modes) || modes.find("[madvise]") == std::string::npos) {
        GTEST_SKIP() << "this system does not leave large pages to the program";
    }
    LargePages::Start();
    // What the heap held before the start may stay on small pages.
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));

    // Before each crowd the heap gives back what it can. Each crowd is larger than the one before, so that the heap
    // takes that back and grows further; the last one does both within one tick.
    struct Phase {
        const char* name;
        int blocks;
        bool tickBetween;
    };
    for (const Phase phase : {Phase{"grown", 100'000, true}, Phase{"given back and grown again", 200'000, true},
                              Phase{"both within one tick", 300'000, false}}) {
        malloc_trim(0);
        if (phase.tickBetween) {
            LargePages::Follow();
        }
        const std::vector<std::unique_ptr<char[]>> blocks = Crowd(phase.blocks);
        if (reinterpret_cast<std::uintptr_t>(blocks.back().get()) >= reinterpret_cast<std::uintptr_t>(sbrk(0))) {
            GTEST_SKIP() << "this allocator keeps a heap of its own";
        }
        LargePages::Follow();
        for (std::size_t i = 0; i < blocks.size(); i += 5'000) {
            if (reinterpret_cast<std::uintptr_t>(blocks[i].get()) >= start) {
                EXPECT_NE(MappingFlags(blocks[i].get()).find(" hg "), std::string::npos)
                    << phase.name << ", block " << i;
            }
        }
    }
}

}  // namespace
}  // namespace Engine
