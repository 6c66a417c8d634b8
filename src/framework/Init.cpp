#include "framework/Init.h"

#include "engine/scene/GameObject.h"
#include "framework/Game.h"
#include "framework/task/ThreadSynchronizationContext.h"

namespace Kivo {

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
    Game::EventSystem().PublishAsync(EventType::AppStart{}).Coroutine();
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
