#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

Vec4 AnimationClip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(times, time);
    if (next == times.begin()) {
        return values.front();
    }

    const auto before = static_cast<std::size_t>(next - times.begin()) - 1;
    if (next == times.end() || stepped) {
        return values[before];
    }
    return Mix(property, values[before], values[before + 1], (time - times[before]) / (*next - times[before]));
}

Vec4 AnimationClip::Mix(Property property, Vec4 from, Vec4 to, float share) {
    if (property != Property::Rotation) {
        return glm::mix(from, to, share);
    }
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

}  // namespace Engine
