#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 2048;
constexpr float kStreamedFromSeconds = 10;

bool isOpen = false;
bool isStreaming = false;

}  // namespace

AudioDevice::AudioDevice() {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!isOpen) {
        Log::Warning("no audio device, so the game is silent: {}", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    if (std::exchange(isOpen, false)) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice::Voice(Ref<AudioClip> clip, bool loop) : clip_(std::move(clip)) {
    if (!isOpen) {
        return;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(clip_->Ogg().data(), static_cast<int>(clip_->Ogg().size()));
    const int repeats = loop ? -1 : 0;
    bool playing = false;
    if (clip_->Length() >= kStreamedFromSeconds && !isStreaming) {
        music_ = Mix_LoadMUS_RW(bytes, SDL_TRUE);
        isStreaming = music_ != nullptr;
        Mix_VolumeMusic(0);
        playing = isStreaming && Mix_PlayMusic(music_, repeats) == 0;
    } else if (chunk_ = Mix_LoadWAV_RW(bytes, SDL_TRUE); chunk_ != nullptr) {
        Mix_VolumeChunk(chunk_, 0);
        channel_ = Mix_PlayChannel(-1, chunk_, repeats);
        playing = channel_ >= 0;
    }
    if (!playing) {
        Log::Warning("cannot play {}: {}", clip_->Path(), Mix_GetError());
    }
}

Voice::~Voice() {
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        isStreaming = false;
    }
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
}

void Voice::Set(float volume, bool paused) {
    const int level = RoundToInt(volume * MIX_MAX_VOLUME);
    if (music_ != nullptr) {
        Mix_VolumeMusic(level);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (channel_ >= 0 && Mix_GetChunk(channel_) == chunk_) {
        Mix_VolumeChunk(chunk_, level);
        paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
    }
}

}  // namespace Engine
