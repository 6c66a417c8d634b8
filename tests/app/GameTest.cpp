/*
 * Runs the whole game inside a test, on a virtual clock that moves by ticks. `Launch` builds the
 * engine, lets the caller prepare the store, and then starts the game; `Start` adds the first 200
 * ms. The lookups need a launched game.
 */
#include "app/GameTest.h"

#include "app/login/LoginHelper.h"
#include "engine/ui/Widgets.h"

namespace Kivo {

void GameTest::Start(LoginMode login, const std::function<void()>& beforeStart) {
    Launch(login, beforeStart);
    RunFor(200);
}

void GameTest::Launch(LoginMode login, const std::function<void()>& beforeStart) {
    // `emplace` destroys a runtime that is still there before it builds the new one.
    runtime_.emplace(Engine::RuntimeOptions{
        .assets = Testing::BakedAssets(), .data = data.path, .virtualClockMs = Testing::kClockStartMs});
    if (beforeStart) {
        beforeStart();
    }
    StartGame(login);
}

void GameTest::Quit() {
    runtime_.reset();
}

void GameTest::Tick(int count) {
    for (int tick = 0; tick < count; ++tick) {
        runtime_->Tick();
    }
}

void GameTest::RunFor(int milliseconds) {
    // Rounds up to whole ticks, so even 1 ms runs one. At 60 ticks a second, 50 ms would be (3000
    // + 999) / 1000 = 3.
    Tick((milliseconds * Engine::Time::kTicksPerSecond + 999) / 1000);
}

void GameTest::Login(std::string account, std::string password) {
    LoginHelper::Login(*ZoneScene(), std::move(account), std::move(password)).Coroutine();
    RunFor(1000);
}

Ref<Scene> GameTest::ZoneScene() {
    return Game::Scene()->Children().at(0).As<Scene>();
}

Ref<Scene> GameTest::CurrentScene() {
    return CurrentScenesComponentSystem::CurrentScene(*ZoneScene());
}

Ref<PlayerComponent> GameTest::Player() {
    return ZoneScene()->GetComponent<PlayerComponent>();
}

bool GameTest::IsAtLogin() {
    return static_cast<bool>(UIHelper::Get(ZoneScene(), UIType::UILogin));
}

std::optional<std::string> GameTest::ZoneTip() {
    const Ref<UI> tip = UIHelper::Get(ZoneScene(), UIType::UITips);
    if (!tip) {
        return std::nullopt;
    }
    return Engine::KeysOf(*tip->RootObject).Require("Text")->GetComponent<Engine::Text>()->GetText();
}

}  // namespace Kivo
