#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/core/Value.h"

namespace Bake {

struct Bone {
    std::string name;
    int parent = -1;           ///< An index; parents come before their children.
    glm::vec3 offset;          ///< From its parent, at rest.
    glm::vec3 hinge{0, 0, 1};  ///< The axis about which it flaps; of a pair, the left one's.
};

/// One bone's movement, sampled at the times of its clip. What does not move is empty.
struct Track {
    int bone = 0;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> scales;
};

struct Clip {
    std::string name;
    std::vector<float> times;  ///< Seconds.
    std::vector<Track> tracks;
};

/// Bones and the clips that move them, read from a `rig` document; docs/content.md describes it.
/// A bone marked `mirror` is a pair, "WingL" and "WingR".
class Rig {
public:
    explicit Rig(const Value& document);

    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Clip>& Clips() const { return clips_; }

    /// Where a bone rests in the model; the left one of a pair.
    glm::vec3 PositionOf(const Value& name) const;

    /// Moves a bone, or a pair, with all that hangs on it. The clips are dropped: they belong to the old rig.
    void Move(const Value& name, glm::vec3 position);

private:
    /// A name stands for one bone, or for the left and then the right of a pair.
    std::vector<int> Resolve(const std::string& name, const Value& where) const;
    glm::vec3 PositionOf(int bone) const;

    void ReadBone(const Value& entry);
    Clip ReadClip(const std::string& name, const Value& description) const;

    std::vector<Bone> bones_;
    std::vector<Clip> clips_;
};

}  // namespace Bake
