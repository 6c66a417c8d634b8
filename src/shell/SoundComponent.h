#pragma once

#include <map>
#include <string>

#include "framework/Game.h"
#include "shell/SoundData.h"

namespace Kivo {

/// The store's keys for the player's sound settings.
namespace SoundKey {
inline constexpr std::string_view MusicMute = "MusicMute";
inline constexpr std::string_view SoundMute = "SoundMute";
inline constexpr std::string_view SoundVolume = "SoundVolume";
}  // namespace SoundKey

/// On the root scene: plays all the game's audio. A sound is named by the path of its template.
struct SoundComponent final : Entity, IAwake<>, IDestroy {
    using ClipMap = std::map<std::string, Handle<SoundData>>;

    Handle<GameObject> root;  ///< The parent of every clip; it stays through scene changes.
    ClipMap clips;            ///< Those that have been played; each knows its `SoundType`.
    ClipMap abSounds;         ///< The one instance of each template.
    float soundVolume = 0.8f;
    bool musicMute = false;
    bool soundMute = false;
};

namespace SoundComponentSystem {

/// Clamps to 0..1 and applies at once. Storing it is up to the caller.
void SetSoundVolume(SoundComponent& self, float volume);

/// Apply at once, and are stored.
void SetMusicMute(SoundComponent& self, bool mute);
void SetSoundMute(SoundComponent& self, bool mute);

/// Both throw when there is no such template.
void PlayMusic(SoundComponent& self, const std::string& clipName, uint64_t delay, float volume, bool isLoop,
               bool forceReplay);
void PlayClip(SoundComponent& self, const std::string& clipName, float volume);

/// These do nothing for a clip that was never played.
void Pause(SoundComponent& self, const std::string& clipName);
void Resume(SoundComponent& self, const std::string& clipName);
/// Stops the clip and forgets it; the next use loads it afresh.
void CleanUp(SoundComponent& self, const std::string& clipName);

bool HasClip(const SoundComponent& self, const std::string& clipName);
Handle<SoundData> GetAudioSource(const SoundComponent& self, const std::string& clipName);
void AddClip(SoundComponent& self, const std::string& clipName, SoundData& data, SoundType type);
Handle<SoundData> LoadSound(SoundComponent& self, const std::string& soundName);

}  // namespace SoundComponentSystem

void RegisterSound(TypeList& types);

}  // namespace Kivo
