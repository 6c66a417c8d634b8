/*
 * Reads a skeleton and its animation clips from a document and turns the clips' key curves into
 * evenly spaced samples. Bones are read first and in order, because each looks up its parent among
 * those already read and the clips look up bones by name. A name without its side letter can stand
 * for a mirrored pair, and then the values written for the left bone are reflected across x = 0
 * for the right. Offsets are stored relative to the parent, while the document and the callers use
 * positions in the model.
 */
#include "bake/models/Rig.h"

#include <algorithm>
#include <cmath>

#include "bake/models/KeyCurve.h"
#include "bake/models/recipes/Vectors.h"
#include "engine/core/Math.h"

namespace Bake {
namespace {

using glm::vec3;

constexpr float kSamplesPerSecond = 30;
// Short clips still get this many steps, so a quick movement is not cut into a few coarse ones.
constexpr int kFewestSamples = 24;
constexpr float kLongestClip = 60;

/// Turns a left bone's position into its right twin's.
const vec3 kAcross(-1, 1, 1);

/// The values of one channel at the clip's times.
std::vector<float> Sample(const Value& channels, std::string_view name, float rest, const Clip& clip, bool loops) {
    std::vector<float> values(clip.times.size(), rest);
    if (const Value* keys = channels.Find(name)) {
        // The curve is given the last sample time as its length, so the clip's times must be
        // filled before any track is read.
        const KeyCurve curve(*keys, clip.times.back(), loops);
        std::ranges::transform(clip.times, values.begin(), [&](float time) { return curve.At(time); });
    }
    return values;
}

/// `side` is 1, or -1 for the mirror image.
Track ReadTrack(const Value& channels, const Bone& bone, float side, const Clip& clip, bool loops) {
    channels.AllowOnly({"x", "y", "z", "pitch", "yaw", "roll", "flap", "squash", "size"});
    const auto sample = [&](std::string_view name, float atRest) {
        return Sample(channels, name, atRest, clip, loops);
    };
    const auto x = sample("x", 0);
    const auto y = sample("y", 0);
    const auto z = sample("z", 0);
    const auto pitch = sample("pitch", 0);
    const auto yaw = sample("yaw", 0);
    const auto roll = sample("roll", 0);
    const auto flap = sample("flap", 0);
    const auto squash = sample("squash", 1);
    const auto size = sample("size", 1);
    // Tested on the samples rather than the keys, so a curve that dips to 0 between two keys is
    // caught before the square root and division below.
    if (std::ranges::min(squash) <= 0) {
        channels.Fail("squash must stay above 0");
    }

    Track track;
    for (size_t frame = 0; frame < clip.times.size(); ++frame) {
        // One named axis is enough to write whole positions, with the other axes at rest. The
        // bone's offset is included, so a sample is the full place relative to the parent.
        if (channels.Find("x") || channels.Find("y") || channels.Find("z")) {
            track.positions.push_back(bone.offset + vec3(side * x[frame], y[frame], z[frame]));
        }
        if (channels.Find("pitch") || channels.Find("yaw") || channels.Find("roll") || channels.Find("flap")) {
            // The flap acts first, about the bone's hinge, and the other three turns are applied
            // to its result.
            const glm::quat turn = Engine::FromEuler({pitch[frame], yaw[frame], roll[frame]}) *
                                   glm::angleAxis(glm::radians(flap[frame]), bone.hinge);
            // Reflection across x = 0 keeps a turn about x and reverses one about y or z, hence
            // the sign on those two parts. With a side of 1 nothing changes.
            track.rotations.emplace_back(turn.w, turn.x, side * turn.y, side * turn.z);
        }
        if (channels.Find("squash") || channels.Find("size")) {
            // What is lost in height is gained in girth, so the volume stays.
            const float girth = 1 / std::sqrt(squash[frame]);
            // A squash of 0.25 gives a girth of 2, and 2 * 0.25 * 2 is 1 again; size then scales
            // all three axes alike.
            track.scales.push_back(vec3(girth, squash[frame], girth) * size[frame]);
        }
    }
    return track;
}

}  // namespace

Rig::Rig(const Value& document) {
    document.AllowOnly({"bones", "clips"});
    for (const Value& entry : document.At("bones").AsList()) {
        ReadBone(entry);
    }
    if (const Value* clips = document.Find("clips")) {
        for (const auto& [name, description] : clips->AsMap()) {
            clips_.push_back(ReadClip(name, description));
        }
    }
}

vec3 Rig::PositionOf(const Value& name) const {
    return PositionOf(Resolve(name.AsText(), name).front());
}

void Rig::Move(const Value& name, vec3 position) {
    // Changing one offset by the missing distance is enough: children store theirs relative to
    // this bone and so come along. For a pair, the position is mirrored after the left bone so
    // that the right one gets its reflection.
    for (const int bone : Resolve(name.AsText(), name)) {
        bones_[bone].offset += position - PositionOf(bone);
        position *= kAcross;
    }
    clips_.clear();
}

std::vector<int> Rig::Resolve(const std::string& name, const Value& where) const {
    std::vector<int> found;
    for (int index = 0; index < std::ssize(bones_); ++index) {
        const std::string& candidate = bones_[index].name;
        // "Wing" finds "WingL" and "WingR", while "WingL" finds only itself. The result follows
        // the order of the bones, and ReadBone adds the left of a pair first.
        if (candidate == name || candidate == name + 'L' || candidate == name + 'R') {
            found.push_back(index);
        }
    }
    if (found.empty()) {
        where.Fail(fmt::format("there is no bone '{}'", name));
    }
    return found;
}

vec3 Rig::PositionOf(int bone) const {
    // Adds up offsets to the root, whose parent is -1 and stands for the model's origin. This ends
    // because a parent has a lower index than its child.
    return bone < 0 ? vec3(0) : PositionOf(bones_[bone].parent) + bones_[bone].offset;
}

void Rig::ReadBone(const Value& entry) {
    entry.AllowOnly({"name", "parent", "at", "mirror", "hinge"});
    const Value* parentName = entry.Find("parent");
    // Only bones read so far can be found, which keeps parents ahead of children and rules out
    // loops.
    const std::vector<int> parents = parentName ? Resolve(parentName->AsText(), *parentName) : std::vector{-1};
    const vec3 hinge = Engine::Normalized(VectorOr(entry, "hinge", Bone().hinge));
    if (hinge == vec3(0)) {
        entry.Fail("a hinge needs a direction");
    }
    const auto add = [&](const std::string& name, int parent, vec3 position) {
        if (std::ranges::count(bones_, name, &Bone::name) > 0) {
            entry.Fail(fmt::format("duplicate bone '{}'", name));
        }
        bones_.push_back({name, parent, position - PositionOf(parent), hinge});
    };

    const std::string& name = entry.At("name").AsText();
    // Without "at" the bone rests where its parent does.
    const vec3 position = VectorOr(entry, "at", PositionOf(parents.front()));
    if (FlagOr(entry, "mirror", false)) {
        // If the parent is a pair, left hangs on left and right on right; if it is a single bone,
        // front and back are the same and both hang on it.
        add(name + 'L', parents.front(), position);
        add(name + 'R', parents.back(), position * kAcross);
    } else {
        add(name, parents.front(), position);
    }
}

Clip Rig::ReadClip(const std::string& name, const Value& description) const {
    const float length = description.At("length").AsFloat();
    if (length <= 0 || length > kLongestClip) {
        description.Fail(fmt::format("a clip lasts more than 0 and at most {} seconds", kLongestClip));
    }
    Clip clip{.name = name};
    // A clip of 2 seconds has 60 steps, while one of 0.5 would have 15 and is raised to 24.
    const int frames = std::max(kFewestSamples, static_cast<int>(std::round(length * kSamplesPerSecond)));
    // Runs up to and including the last step, so the times hold both 0 and the exact length, one
    // more entry than there are steps.
    for (int frame = 0; frame <= frames; ++frame) {
        clip.times.push_back(length * (static_cast<float>(frame) / static_cast<float>(frames)));
    }

    for (const auto& [key, channels] : description.AsMap()) {
        if (key == "length" || key == "loop") {
            continue;
        }
        float side = 1;
        for (const int bone : Resolve(key, channels)) {
            // Catches overlapping names, such as "Wing" beside "WingL", which would give one bone
            // two tracks.
            if (std::ranges::count(clip.tracks, bone, &Track::bone) > 0) {
                channels.Fail(fmt::format("the clip already moves '{}'", bones_[bone].name));
            }
            clip.tracks.push_back(ReadTrack(channels, bones_[bone], side, clip, FlagOr(description, "loop", false)));
            clip.tracks.back().bone = bone;
            // The second bone of a pair is the mirror image. A bone named on its own gets side 1,
            // even a right one.
            side = -side;
        }
    }
    return clip;
}

}  // namespace Bake
