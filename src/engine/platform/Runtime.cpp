#include "engine/platform/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/asset/Assets.h"
#include "engine/asset/Bundles.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/LargePages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"

namespace Engine {
namespace {

void RegisterEngine() {
    RegisterScene();
    RegisterRendering();
    RegisterAnimation();
    RegisterAudio();
    Physics::Register();
    Widgets::Register();
    RegisterNavigation();
    ComponentRegistry::Add<Timeline>();
}

void Start(const RuntimeOptions& options) {
    LargePages::Start();
    Application::Reset(options.assets, options.data);
    Time::Reset(options.virtualClockMs);
    Random::Seed(options.seed);
    Assets::Reset();
    Bundles::Mount(options.assets);
    Prefs::Open(options.data);
    RegisterEngine();
}

void Stop() {
    Bundles::Reset();
    Scenes::Reset();
    if (!Prefs::Close()) {
        Application::Fail();
    }
    Physics::Reset();
    Tweens::Reset();
    Widgets::Reset();
    ReleaseKeptObjects();
    Assets::Reset();
    ComponentRegistry::Clear();
    ReleaseKeptObjects();
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    try {
        Start(options);
    } catch (...) {
        Stop();
        throw;
    }
}

Runtime::~Runtime() {
    // The game saves as it goes; what that leaves unwritten, the store tries at its own pace when it closes.
    Prefs::BeginQuit();
    SceneUpdate::Quit();
    Stop();
}

void Runtime::Tick() {
    Time::Advance();

    // What arrives from outside: loads, then input.
    Bundles::Update();
    Scenes::Update();
    Widgets::HandleInput();

    SceneUpdate::Update();

    // What moves by itself: tweens, navigation, animation, physics.
    Tweens::Update();
    AvoidanceAgent::UpdateCrowd();
    Animator::UpdateAll();
    Physics::Update();

    SceneUpdate::LateUpdate();

    // What follows the result: particles and sound.
    ParticleSystem::UpdateAll();
    AudioSource::UpdateAll();

    // What was destroyed goes, and the screens are laid out as they will be drawn.
    GameObject::DestroyPending();
    Widgets::LayOutScreens();
    ReleaseKeptObjects();
    LargePages::Follow();
}

}  // namespace Engine
