#include "framework/Init.h"

#include "engine/scene/GameObject.h"
#include "framework/Game.h"
#include "framework/task/ThreadSynchronizationContext.h"

namespace Kivo {
namespace {

/// Waits for the start-up to finish. Its failure is written to the log and goes no further.
DromTask<> StartAsync() {
    try {
        co_await Game::EventSystem().PublishAsync(EventType::AppStart{});
    } catch (const std::exception& error) {
        Log::Error(error);
    }
}

}  // namespace

void Init::Launch(const TypeList& types) {
    Game::EventSystem().Add(types);
    GameObject::Create("Init")->AddComponent<Init>();
}

void Init::Awake() {
    // The first use makes this the main thread.
    ThreadSynchronizationContext::Instance();
    TimeInfo::Instance().Update();
    Owner().KeepAcrossScenes();
    errorLogger_ = DromTask<>::ExceptionHandler().Add(Log::Error);
}

void Init::Start() {
    StartAsync().Coroutine();
}

void Init::Update() {
    Game::Update();
}

void Init::LateUpdate() {
    Game::LateUpdate();
}

void Init::OnQuit() {
    Game::Close();
    DromTask<>::ExceptionHandler().Remove(errorLogger_);
}

}  // namespace Kivo
