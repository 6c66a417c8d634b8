/*
 * Picks and starts a looping tune when the component awakes, and cleans that same tune up when it
 * is destroyed. `LoadPlayList` has to run before `Play`, which draws from the list that it fills.
 */
#include "shell/SceneBGM.h"

#include "engine/core/Random.h"
#include "shell/SceneChange.h"
#include "shell/SoundComponent.h"

namespace Kivo {
namespace {

// A scene with another name gets no list, and `Play` then starts nothing.
void LoadPlayList(SceneBGMComponent& self) {
    const std::string& scene = self.DomainScene()->Name;
    if (scene == SceneName::Home) {
        self.Sounds = {"Sound/Sound_BGM_01", "Sound/Sound_BGM_02", "Sound/Sound_BGM_03"};
    } else if (scene == SceneName::Battle) {
        self.Sounds = {"Sound/Sound_BGM_Battle_01", "Sound/Sound_BGM_Battle_02", "Sound/Sound_BGM_Battle_03"};
    }
}

void Play(SceneBGMComponent& self) {
    if (self.Sounds.empty()) {
        return;
    }
    // The upper bound is left out of the draw, so three tunes give the indices 0 to 2.
    self.PlayingSound = self.Sounds.at(Engine::Random::Range(0, static_cast<int>(self.Sounds.size())));
    SoundComponentSystem::PlayMusic(*Game::Scene()->GetComponent<SoundComponent>(), self.PlayingSound, /*delay=*/0,
                                    /*volume=*/1, /*isLoop=*/true, /*forceReplay=*/false);
}

struct SceneBGMComponentAwakeSystem final : AwakeSystem<SceneBGMComponent> {
    void Awake(SceneBGMComponent& self) override {
        LoadPlayList(self);
        Play(self);
    }
};

struct SceneBGMComponentDestorySystem final : DestroySystem<SceneBGMComponent> {
    void Destroy(SceneBGMComponent& self) override {
        // The sound component may be gone from the root scene by now, and then the clean-up is
        // skipped.
        if (const auto sound = Game::Scene()->GetComponent<SoundComponent>()) {
            SoundComponentSystem::CleanUp(*sound, self.PlayingSound);
        }
    }
};

}  // namespace

void RegisterSceneBGM(TypeList& types) {
    types.Add<SceneBGMComponentAwakeSystem, SceneBGMComponentDestorySystem>();
}

}  // namespace Kivo
