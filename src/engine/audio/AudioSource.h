#pragma once

#include <memory>
#include <string>

#include "engine/asset/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {

class Voice;

/// An ".ogg" file. It is decoded only when a device plays it.
class AudioClip final : public Asset {
public:
    /// Throws when the bytes are no Ogg Vorbis.
    explicit AudioClip(std::string ogg);

    const std::string& Ogg() const { return ogg_; }
    float Length() const { return seconds_; }

private:
    std::string ogg_;
    float seconds_ = 0;
};

/// Plays one clip, in real time whatever the time scale. It behaves the same with and without an `AudioDevice`, and
/// stops when it is hidden or destroyed.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    bool loop = false;  ///< Read when playing starts.
    bool mute = false;
    float volume = 1;

    /// Starts from the beginning.
    void Play(float delaySeconds = 0);
    void Stop();
    void Pause();
    void UnPause();

    /// Started, and neither paused nor over.
    bool IsPlaying() const { return playback_->started && !playback_->paused; }

    /// Hands every source's changes to the device.
    static void UpdateAll();

    void Describe(Fields& fields) override;

private:
    struct Playback {
        bool started = false;
        bool paused = false;
        float seconds = 0;  ///< Below 0 during the delay.
        std::shared_ptr<Voice> voice;
    };

    void OnDisable() override { Stop(); }
    void Advance();

    Transient<Playback> playback_;
};

void RegisterAudio();

}  // namespace Engine
