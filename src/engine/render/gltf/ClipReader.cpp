/*
 * Turns each glTF animation into a clip with one track per channel. The channel's target names the
 * property, its sampler gives the keys, and its node index is swapped for that node's path, which
 * the track keeps. Values are mirrored as they are read, so that they suit a model whose poses
 * went through the same mirrors.
 */
#include "engine/render/gltf/ClipReader.h"

#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace Engine::Gltf {
namespace {

using Property = AnimationClip::Property;

Property PropertyNamed(const std::string& name) {
    if (name == "translation") {
        return Property::Position;
    }
    if (name == "rotation") {
        return Property::Rotation;
    }
    if (name == "scale") {
        return Property::Scale;
    }
    throw std::runtime_error(fmt::format("cannot animate \"{}\"; expected translation, rotation or scale", name));
}

// A quaternion goes in and comes out as x, y, z, w, although Quat is built with w first: (0, 0.6,
// 0, 0.8) becomes (0, -0.6, 0, 0.8). A scale is the same in both systems and passes through.
Vec4 Mirror(Property property, Vec4 value) {
    if (property == Property::Rotation) {
        const Quat rotation = MirrorRotation(value);
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return property == Property::Position ? Vec4(MirrorVector(value), 0) : value;
}

AnimationClip::Track ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler,
                               Property property) {
    // A cubic spline stores two tangents beside each value, so three entries per key, which would
    // break the pairing of time and value by one index below.
    if (sampler.interpolation == "CUBICSPLINE") {
        throw std::runtime_error("expected LINEAR or STEP interpolation");
    }

    AnimationClip::Track track{.property = property, .stepped = sampler.interpolation == "STEP"};
    const Accessor times(file, sampler.input);
    const Accessor values(file, sampler.output);
    for (std::size_t key = 0; key < times.Count(); ++key) {
        track.times.push_back(times.Vector(key).x);
        track.values.push_back(Mirror(property, values.Vector(key)));
    }
    track.GuessSpacing();
    return track;
}

}  // namespace

std::vector<Ref<AnimationClip>> ReadClips(const tinygltf::Model& file, std::span<const std::string> nodePaths) {
    std::vector<Ref<AnimationClip>> clips;
    for (const tinygltf::Animation& animation : file.animations) {
        const Ref<AnimationClip> clip = clips.emplace_back(MakeRef<AnimationClip>());
        clip->name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // A target of -1 needs its own test, because cmp_greater_equal ranks it below any
            // size.
            if (channel.target_node < 0 || std::cmp_greater_equal(channel.target_node, nodePaths.size())) {
                throw std::runtime_error(fmt::format("animation \"{}\" moves a node that is not there", clip->name));
            }
            AnimationClip::Track& track = clip->tracks.emplace_back(
                ReadTrack(file, animation.samplers.at(channel.sampler), PropertyNamed(channel.target_path)));
            track.path = nodePaths[channel.target_node];
            clip->length = std::max(clip->length, track.times.back());
        }
    }
    return clips;
}

}  // namespace Engine::Gltf
