#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keyed motion of the objects of a model. Times are seconds.
struct AnimationClip final : RefCounted {
    enum class Property { Position, Rotation, Scale };

    struct Track {
        std::string path;  ///< Of the object, from the model's root.
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;  ///< Ascending; at least one.
        std::vector<Vec4> values;  ///< A rotation is x, y, z, w.
        /// Keys per second, as if they were evenly spaced, so that `Sample` can guess where a time falls before it
        /// searches; 0 for no guess. A wrong guess only costs the search.
        float keysPerSecond = 0;

        /// Holds the first and the last key beyond them.
        Vec4 Sample(float time) const;

        /// Sets `keysPerSecond` from the keys.
        void GuessSpacing();

    private:
        /// The first key after `time`, as `std::ranges::upper_bound` finds it.
        std::size_t KeyAfter(float time) const;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;

    /// The value `share` of the way; rotations turn the short way round.
    static Vec4 Mix(Property property, Vec4 from, Vec4 to, float share);
};

/// The clips that came with a model, on the root of its template.
struct ClipLibrary final : Component {
    std::vector<Ref<AnimationClip>> clips;
};

}  // namespace Engine
