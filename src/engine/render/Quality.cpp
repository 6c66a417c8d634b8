/*
 * Holds one process-wide set of drawing settings and picks the struct's cheap defaults when there
 * is no GPU or only software.
 */
#include "engine/render/Quality.h"

#include "engine/render/gpu/Gpu.h"

namespace Engine {

Quality& Quality::Current() {
    static Quality current;
    return current;
}

Quality Quality::ForThisMachine() {
    if (!Gpu::IsAvailable() || Gpu::IsSoftware()) {
        return {};
    }
    return {.multisamples = 4, .shadowMap = true, .perPixelLighting = true, .finePreviews = true, .fullOutlines = true};
}

}  // namespace Engine
