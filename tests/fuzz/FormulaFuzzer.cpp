// Any text is a formula that can be evaluated, or is refused with a FormulaError.

#include <cstdint>

#include "engine/tween/Formula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Engine::Formula formula({reinterpret_cast<const char*>(data), size});
        for (const std::string& parameter : formula.Parameters()) {
            formula.Set(parameter, 100);
        }
        formula.Evaluate();
    } catch (const Engine::FormulaError&) {
        return 0;
    }
    return 0;
}
