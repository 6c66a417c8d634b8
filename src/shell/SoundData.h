#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

enum class SoundType { Music, Sound };

/// How the audio source on the same object is played. Every sound's template carries one.
class SoundData final : public Engine::Component {
public:
    bool isForceReplay = false;  ///< Starts over even while it plays.
    bool isLoop = false;
    float volume = 1;    ///< Before the player's volume is applied.
    uint64_t delay = 0;  ///< Seconds.
    bool IsPause = false;
    SoundType Sound = SoundType::Music;

    Handle<Engine::AudioSource> GetAudioSource() const { return Owner().GetComponent<Engine::AudioSource>(); }
    bool IsPlaying() const { return GetAudioSource() && GetAudioSource()->IsPlaying(); }
    float Length() const { return GetAudioSource()->clip->Length(); }

    bool Mute() const { return GetAudioSource()->mute; }
    void SetMute(bool mute) const { GetAudioSource()->mute = mute; }
    float Volume() const { return GetAudioSource()->volume; }
    void SetVolume(float heard) const { GetAudioSource()->volume = heard; }

    void Describe(Engine::Fields& fields) override {
        fields("isForceReplay", isForceReplay);
        fields("isLoop", isLoop);
        fields("volume", volume);
        fields("delay", delay);
    }
};

}  // namespace Kivo
