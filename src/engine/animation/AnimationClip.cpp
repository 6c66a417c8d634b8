#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

Vec4 AnimationClip::Track::Sample(float time) const {
    const std::size_t next = KeyAfter(time);
    if (next == 0) {
        return values.front();
    }

    const std::size_t before = next - 1;
    if (next == times.size() || stepped) {
        return values[before];
    }
    return Mix(property, values[before], values[next], (time - times[before]) / (times[next] - times[before]));
}

void AnimationClip::Track::GuessSpacing() {
    const float span = times.size() > 1 ? times.back() - times.front() : 0;
    keysPerSecond = span > 0 ? static_cast<float>(times.size() - 1) / span : 0;
}

// Every chicken samples a dozen tracks a tick, and baked tracks hold a hundred keys or more. A search over them would
// read several cache lines of keys for each sample, where the guess at an evenly spaced key reads one.
std::size_t AnimationClip::Track::KeyAfter(float time) const {
    const std::size_t count = times.size();
    // The answer is the one `next` with times[next - 1] <= time < times[next], either end left open.
    const auto isAfter = [&](std::size_t next) {
        return next <= count && (next == 0 || times[next - 1] <= time) && (next == count || time < times[next]);
    };
    if (const float guess = (time - times.front()) * keysPerSecond; guess >= 0 && guess < static_cast<float>(count)) {
        const auto next = static_cast<std::size_t>(guess) + 1;
        for (const std::size_t candidate : {next, next - 1, next + 1}) {
            if (isAfter(candidate)) {
                return candidate;
            }
        }
    }
    return static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
}

Vec4 AnimationClip::Mix(Property property, Vec4 from, Vec4 to, float share) {
    if (property != Property::Rotation) {
        return glm::mix(from, to, share);
    }
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

}  // namespace Engine
