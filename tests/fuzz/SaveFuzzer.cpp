// Any bytes give a clean refusal, or a record that is stored and read back without loss.

#include <cstdint>
#include <cstdlib>

#include "framework/util/JsonHelper.h"
#include "game/player/save/SaveText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Kivo::SaveText;

    std::string stored;
    try {
        stored = Write(*Read({reinterpret_cast<const char*>(data), size}));
    } catch (const Drom::JsonHelper::Unreadable&) {
        return 0;
    }
    if (Write(*Read(stored)) != stored) {
        std::abort();
    }
    return 0;
}
