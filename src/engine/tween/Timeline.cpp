/*
 * Shows and hides objects by a clock that restarts at 0 on enabling. Each tick works out the state
 * of every clip's object afresh from that clock.
 */
#include "engine/tween/Timeline.h"

#include "engine/core/Time.h"

namespace Engine {

void Marker::Describe(Fields& fields) {
    fields("time", time);
}

void TimelineClip::Describe(Fields& fields) {
    fields("start", start);
    fields.Required("duration", duration);
    fields("object", object);
    fields("animation", animation);
    fields("clipIn", clipIn);
    if (fields.IsReading() && duration <= 0) {
        fields.Fail("a clip's duration must be above 0");
    }
}

void Timeline::Describe(Fields& fields) {
    fields("duration", duration);
    fields("clips", clips);
    if (fields.IsReading() && duration <= 0) {
        fields.Fail("a time line's duration must be above 0");
    }
}

void Timeline::OnEnable() {
    time_ = 0;
    ShowClips();
}

void Timeline::Update() {
    time_ += Time::DeltaTime();
    ShowClips();
}

void Timeline::ShowClips() const {
    for (const TimelineClip& clip : clips) {
        const auto showsObject = [&](const TimelineClip& other) {
            // Looks at all clips of the same object, so that one clip does not hide what another
            // shows. Ends are exclusive: with clips 0..1 and 1..2, only the second holds at time
            // 1.
            return other.object == clip.object && time_ >= other.start && time_ < other.start + other.duration;
        };
        if (clip.object) {
            // Once the duration is reached the object is hidden, even if a clip runs longer.
            clip.object->SetActive(time_ < duration && std::ranges::any_of(clips, showsObject));
        }
    }
}

}  // namespace Engine
