// The first byte chooses a table and the rest is its text: it loads, or is refused with a TableError.

#include <cstdint>

#include "config/cfg/Tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kTables = 28;
    if (size == 0) {
        return 0;
    }
    int tablesBefore = data[0] % kTables;
    const std::string text(data + 1, data + size);
    try {
        const cfg::Tables tables([&](const std::string& /*file*/) { return tablesBefore-- == 0 ? text : "[]"; });
    } catch (const cfg::TableError&) {
        return 0;
    }
    return 0;
}
