#pragma once

#include "engine/core/Fields.h"

namespace Engine {

/// The filter that a camera runs over its finished picture.
enum class AntiAliasingMode {
    None = 0,
    Fast = 1,           ///< Blurs along the edges that it finds by brightness.
    Morphological = 2,  ///< Follows each edge to its ends and blends by the area that the true line would cover.
    Temporal = 3,       ///< Shakes the camera by less than a pixel and averages the pictures.
};

inline EnumTable<AntiAliasingMode> EnumNames(AntiAliasingMode /*mode*/) {
    using enum AntiAliasingMode;
    return {{"none", None}, {"fast", Fast}, {"morphological", Morphological}, {"temporal", Temporal}};
}

struct AntiAliasing {
    AntiAliasingMode mode = AntiAliasingMode::None;
    bool fastMode = false;   ///< `Fast` takes fewer samples.
    bool keepAlpha = false;  ///< `Fast` leaves the alpha channel unfiltered.
    int quality = 2;         ///< 0 to 2: how far `Morphological` follows an edge.
};

/// What the machine can afford. It is chosen when the GL context is made and may be changed at any time after.
struct Quality {
    int multisamples = 0;           ///< Of the cameras that draw to the screen; 0 is off.
    bool shadowMap = false;         ///< Otherwise there are only blobs.
    bool perPixelLighting = false;  ///< Otherwise only close-ups have it, and the world is lit at its vertices.
    bool finePreviews = false;      ///< Still pictures of models have fine meshes and are multisampled.
    bool fullOutlines = false;      ///< Otherwise the world's outlines come from the meshes' coarser hulls.

    static Quality& Current();

    /// The best settings on a real GPU, the cheapest in software.
    static Quality ForThisMachine();
};

}  // namespace Engine
