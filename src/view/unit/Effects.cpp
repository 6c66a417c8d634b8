/*
 * Plays particle effects for the stages of an egg. While it ripens and once it is ripe, a loop
 * hangs on the egg, and its `EffectComponent` keeps the handle so that the next loop replaces it.
 * The birth effect hangs on the coop instead and is removed after a timed wait. Both kinds are
 * created and started by Play.
 */
#include "view/unit/Effects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/unit/UnitComponent.h"
#include "game/unit/UnitEvents.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {
namespace {

constexpr std::string_view kRipeningEffect = "Prefabs/Effect/egg_fuhuazhong";
constexpr std::string_view kRipeEffect = "Prefabs/Effect/egg_kedianji";
constexpr std::string_view kLaidEffect = "Prefabs/Effect/egg_fuhuachu";

struct PlayingEffect {
    Handle<GameObject> object;
    float seconds = 0;
};

// Starts all particle systems of the effect and reports the longest duration: systems of 1.5 and 2
// seconds give 2, and an effect without any gives 0.
PlayingEffect Play(std::string_view path, GameObject& parent) {
    PlayingEffect effect{Engine::Instantiate(*Engine::Assets::Require<Engine::Template>(path), parent)};
    for (const auto& particles : effect.object->GetComponentsInChildren<Engine::ParticleSystem>()) {
        particles->Play();
        effect.seconds = std::max(effect.seconds, particles->duration);
    }
    return effect;
}

void LoopOnEgg(Scene& scene, int eggID, std::string_view path) {
    const Ref<Unit> egg = UnitComponentSystem::GetEgg(*scene.GetComponent<UnitComponent>(), eggID);
    EffectComponentSystem::PlayLoop(*egg->GetComponent<EffectComponent>(), path);
}

struct EggIdle_PlayEffect final : AEvent<Events::EggIdle> {
    void Run(const Events::EggIdle& event) { LoopOnEgg(*event.Scene, event.EggID, kRipeningEffect); }
};

struct EggRipen_PlayEffect final : AEvent<Events::EggRipen> {
    void Run(const Events::EggRipen& event) { LoopOnEgg(*event.Scene, event.EggID, kRipeEffect); }
};

struct EggBirth_PlayEffect final : AEvent<Events::EggBirth> {
    // The event is taken by value, since a coroutine can outlive the object that its caller
    // passed.
    DromTask<> Run(Events::EggBirth event) {
        const Ref<Infos::Player> player = PlayerComponentUtility::GetPlayerComponent(*event.Scene)->Player;
        // The coop is found through the egg's entry in the player's record, so the egg must still
        // be listed there when this runs.
        const int coopIndex = Infos::Find(player->Eggs, event.EggID)->CoopPoint;
        const Ref<Unit> coop = UnitComponentSystem::GetCoop(*event.Scene->GetComponent<UnitComponent>(), coopIndex);
        co_await EffectHelper::PlayOnce(ObjectOf(*coop), std::string(kLaidEffect));
    }
};

}  // namespace

void EffectComponentSystem::PlayLoop(EffectComponent& self, std::string_view path) {
    // The old effect goes first. Once the handle is overwritten, nothing here could remove it, and
    // both would play on the egg.
    Stop(self);
    self.GameObject = Play(path, *ObjectOf(*self.GetParent<Unit>())).object;
}

// The member is emptied as the effect is destroyed, so no handle to the old object stays behind.
void EffectComponentSystem::Stop(EffectComponent& self) {
    Engine::Destroy(std::exchange(self.GameObject, nullptr));
}

// `path` is a string of its own rather than a view, so it stays valid for as long as the coroutine
// runs. `parent` must exist at the start.
DromTask<> EffectHelper::PlayOnce(Handle<GameObject> parent, std::string path) {
    const PlayingEffect effect = Play(path, *parent);
    // The wait is in milliseconds: an effect of 1.5 seconds is destroyed after 1500. The longest
    // system sets the time, so shorter ones are not what ends the effect.
    co_await TimerComponent::Instance->WaitAsync(Milliseconds(effect.seconds));
    Engine::Destroy(effect.object);
}

void RegisterEffects(TypeList& types) {
    types.Add<EggIdle_PlayEffect, EggRipen_PlayEffect, EggBirth_PlayEffect>();
}

}  // namespace Kivo
