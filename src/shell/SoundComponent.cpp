/*
 * Plays sounds by template path and keeps their volume and mute in step with the player's
 * settings. PlayMusic and PlayClip both go through LoadSound, which creates one instance per name
 * in abSounds, and then Play, which enters it in clips the first time. Pause, Resume, CleanUp and
 * the volume and mute changes look a sound up in clips, so one that was loaded but not played is
 * out of their reach. Awake must have created root before a sound is loaded, since instances are
 * placed under it.
 */
#include "shell/SoundComponent.h"

#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"

namespace Kivo {
namespace SoundComponentSystem {
namespace {

// Filters by the type kept in each clip, so muting music leaves the other sounds audible. The
// setting is stored as 1 or 0 even when no clip matches; Awake compares with 1 when it reads it
// back.
void ApplyMute(const SoundComponent& self, SoundType type, std::string_view key, bool mute) {
    for (const auto& [name, clip] : self.clips) {
        if (clip->Sound == type) {
            clip->SetMute(mute);
        }
    }
    Engine::Prefs::SetInt(key, mute ? 1 : 0);
}

void Play(SoundComponent& self, const std::string& clipName, SoundData& data, SoundType type, float volume) {
    // data.volume keeps the clip's own clamped level, without soundVolume, so that SetSoundVolume
    // can scale it anew later. With 0.5 here and a soundVolume of 0.4 the source plays at 0.2.
    data.volume = Engine::Clamp01(volume);
    data.SetMute(type == SoundType::Music ? self.musicMute : self.soundMute);
    if (!HasClip(self, clipName)) {
        AddClip(self, clipName, data, type);
    }

    Engine::AudioSource& source = *data.GetAudioSource();
    source.volume = data.volume * self.soundVolume;
    source.loop = data.isLoop;
    if (data.isForceReplay) {
        data.IsPause = false;
        source.Play();
    } else if (data.IsPause) {
        // A paused clip goes on from where it stopped, without its delay. One that is already
        // playing is not restarted and only takes on the new volume, loop and mute.
        Resume(self, clipName);
    } else if (!data.IsPlaying()) {
        source.Play(static_cast<float>(data.delay));
    }
}

}  // namespace

void SetSoundVolume(SoundComponent& self, float volume) {
    self.soundVolume = Engine::Clamp01(volume);
    for (const auto& [name, clip] : self.clips) {
        clip->SetVolume(self.soundVolume * clip->volume);
    }
}

void SetMusicMute(SoundComponent& self, bool mute) {
    self.musicMute = mute;
    ApplyMute(self, SoundType::Music, SoundKey::MusicMute, mute);
}

void SetSoundMute(SoundComponent& self, bool mute) {
    self.soundMute = mute;
    ApplyMute(self, SoundType::Sound, SoundKey::SoundMute, mute);
}

void PlayMusic(SoundComponent& self, const std::string& clipName, uint64_t delay, float volume, bool isLoop,
               bool forceReplay) {
    const Handle<SoundData> data = LoadSound(self, clipName);
    if (!data) {
        Log::Error("SoundComponent::PlayMusic: clipName = {} not found.", clipName);
        return;
    }
    data->isForceReplay = forceReplay;
    data->isLoop = isLoop;
    data->delay = delay;
    Play(self, clipName, *data, SoundType::Music, volume);
}

void PlayClip(SoundComponent& self, const std::string& clipName, float volume) {
    const Handle<SoundData> data = LoadSound(self, clipName);
    if (!data) {
        Log::Error("SoundComponent::PlayClip: clipname = {} not found.", clipName);
        return;
    }
    // Unlike PlayMusic this sets no loop, delay or replay flag, so the values already held by the
    // SoundData apply.
    Play(self, clipName, *data, SoundType::Sound, volume);
}

void Pause(SoundComponent& self, const std::string& clipName) {
    if (const Handle<SoundData> data = GetAudioSource(self, clipName)) {
        data->IsPause = true;
        data->GetAudioSource()->Pause();
    }
}

void Resume(SoundComponent& self, const std::string& clipName) {
    if (const Handle<SoundData> data = GetAudioSource(self, clipName)) {
        data->IsPause = false;
        data->GetAudioSource()->UnPause();
    }
}

void CleanUp(SoundComponent& self, const std::string& clipName) {
    if (const Handle<SoundData> data = GetAudioSource(self, clipName)) {
        // Both maps must drop the name: an entry left in abSounds would make LoadSound hand out
        // the destroyed instance. The local handle still reaches the object afterwards.
        self.clips.erase(clipName);
        self.abSounds.erase(clipName);
        data->Owner().Destroy();
    }
}

bool HasClip(const SoundComponent& self, const std::string& clipName) {
    return self.clips.contains(clipName);
}

Handle<SoundData> GetAudioSource(const SoundComponent& self, const std::string& clipName) {
    return HasClip(self, clipName) ? self.clips.at(clipName) : nullptr;
}

void AddClip(SoundComponent& self, const std::string& clipName, SoundData& data, SoundType type) {
    data.IsPause = false;
    data.Sound = type;
    data.Owner().SetParent(self.root);
    self.clips[clipName] = data;
}

Handle<SoundData> LoadSound(SoundComponent& self, const std::string& soundName) {
    if (!self.abSounds.contains(soundName)) {
        const auto object = Engine::Instantiate(*Engine::Assets::Require<Engine::Template>(soundName), self.root);
        object->SetActive(true);
        // Stored only after Require and Instantiate have succeeded, so a missing template that
        // throws leaves no entry behind.
        self.abSounds[soundName] = object->GetComponent<SoundData>();
    }
    return self.abSounds.at(soundName);
}

}  // namespace SoundComponentSystem

namespace {

struct SoundComnponetAwakeSystem final : AwakeSystem<SoundComponent> {
    void Awake(SoundComponent& self) override {
        self.musicMute = Engine::Prefs::GetInt(SoundKey::MusicMute) == 1;
        self.soundMute = Engine::Prefs::GetInt(SoundKey::SoundMute) == 1;
        // No clips exist yet, so this only clamps and stores the level; without a stored value it
        // becomes 1, not the field's default of 0.8.
        SoundComponentSystem::SetSoundVolume(self, Engine::Prefs::GetFloat(SoundKey::SoundVolume, 1));
        self.root = GameObject::Create("SoundDatas");
        self.root->KeepAcrossScenes();
    }
};

struct SoundComponentDestorySystem final : DestroySystem<SoundComponent> {
    void Destroy(SoundComponent& self) override {
        self.clips.clear();
        self.abSounds.clear();
        Engine::Destroy(self.root);
    }
};

}  // namespace

void RegisterSound(TypeList& types) {
    types.Add<SoundData, SoundComnponetAwakeSystem, SoundComponentDestorySystem>();
}

}  // namespace Kivo
