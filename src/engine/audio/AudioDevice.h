#pragma once

#include "engine/audio/AudioSource.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name

namespace Engine {

/// The speakers, for as long as this lives; it must outlive the `Runtime`. Where there are none it warns, and the game
/// runs silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
};

/// A clip on the device, from construction to destruction; silent without a device. One long clip at a time is
/// streamed, and all others are decoded whole.
class Voice {
public:
    Voice(Ref<AudioClip> clip, bool loop);
    ~Voice();

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// The voice is not heard before the first call.
    void Set(float volume, bool paused);

private:
    Ref<AudioClip> clip_;
    _Mix_Music* music_ = nullptr;
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};

}  // namespace Engine
