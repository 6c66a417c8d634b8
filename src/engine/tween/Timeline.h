#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

/// A moment on the time line above it. The game derives the kinds it needs and acts on them itself.
class Marker : public Component {
public:
    void Describe(Fields& fields) override;

    float time = 0;  ///< Seconds.
};

/// A stretch of a time line. All times are seconds.
struct TimelineClip {
    void Describe(Fields& fields);

    float start = 0;
    float duration = 0;
    Handle<GameObject> object;  ///< Shown during the clip and hidden outside it.
    std::string animation;      ///< A clip of whoever plays the time line; only named here.
    float clipIn = 0;           ///< How far into `animation` this clip begins.
};

/// A little scripted show. An instance plays once, in game time, from the moment it becomes active; the template's
/// own clips and markers can be read as data.
class Timeline final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The markers of kind `T` on this object and below it, in the order of the hierarchy.
    template <std::derived_from<Marker> T>
    std::vector<Handle<T>> Markers() const {
        return Owner().GetComponentsInChildren<T>();
    }

    float duration = 0;  ///< Seconds.
    std::vector<TimelineClip> clips;

private:
    void OnEnable() override;
    void Update() override;
    void ShowClips() const;

    float time_ = 0;
};

}  // namespace Engine
