#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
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
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
        GTEST_SKIP() << "this system has no large pages to give";
    }
    LargePages::Start();
    // What the heap held before the start may stay on small pages.
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // The second crowd is larger, so that the heap takes back what it gave and then grows further.
    for (const auto& [phase, count] : {std::pair("grown", 100'000), std::pair("given back and grown again", 200'000)}) {
        {
            const std::vector<std::unique_ptr<char[]>> blocks = Crowd(count);
            if (reinterpret_cast<std::uintptr_t>(blocks.back().get()) >= reinterpret_cast<std::uintptr_t>(sbrk(0))) {
                GTEST_SKIP() << "this allocator keeps a heap of its own";
            }
            LargePages::Follow();
            for (std::size_t i = 0; i < blocks.size(); i += 5'000) {
                if (reinterpret_cast<std::uintptr_t>(blocks[i].get()) >= start) {
                    EXPECT_NE(MappingFlags(blocks[i].get()).find(" hg "), std::string::npos)
                        << phase << ", block " << i;
                }
            }
        }
        malloc_trim(0);
        LargePages::Follow();
    }
}

}  // namespace
}  // namespace Engine
