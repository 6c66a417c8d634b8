#include "engine/audio/AudioSource.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveSet.h"

namespace Engine {

AudioClip::AudioClip(std::string ogg) : ogg_(std::move(ogg)) {
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg_.data()),
                                                static_cast<int>(ogg_.size()), nullptr, nullptr);
    if (stream == nullptr) {
        throw std::runtime_error("expected Ogg Vorbis");
    }
    seconds_ = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
}

void AudioSource::Play(float delaySeconds) {
    Stop();
    if (clip && IsActive()) {
        *playback_ = {.started = true, .seconds = -delaySeconds};
        ActiveSet<AudioSource>::Add(*this);
    }
}

void AudioSource::Stop() {
    *playback_ = {};
    ActiveSet<AudioSource>::Remove(*this);
}

void AudioSource::Pause() {
    playback_->paused = playback_->started;
}

void AudioSource::UnPause() {
    playback_->paused = false;
}

void AudioSource::UpdateAll() {
    ActiveSet<AudioSource>::ForEach([](AudioSource& source) { source.Advance(); });
}

void AudioSource::Advance() {
    Playback& playback = *playback_;
    if (!clip || (!loop && playback.seconds >= clip->Length())) {
        Stop();
        return;
    }
    if (playback.seconds >= 0) {
        if (!playback.voice) {
            playback.voice = std::make_shared<Voice>(clip, loop);
        }
        playback.voice->Set(mute ? 0 : Clamp01(volume), playback.paused);
    }
    if (!playback.paused) {
        playback.seconds += Time::kTickSeconds;
    }
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("mute", mute);
    fields("volume", volume);
}

void RegisterAudio() {
    ComponentRegistry::Add<AudioSource>();
    Assets::RegisterLoader(
        ".ogg", [](std::string_view /*path*/, std::string bytes) { return MakeRef<AudioClip>(std::move(bytes)); });
}

}  // namespace Engine
