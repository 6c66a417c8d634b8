#pragma once

#include <optional>
#include <string>

#include "app/StartGame.h"
#include "framework/screen/UIHelper.h"
#include "game/player/PlayerComponent.h"
#include "support/EngineTest.h"

namespace Kivo {

/// A test of the whole game with its shipped content, no renderer and a data folder of its own.
class GameTest : public testing::Test {
protected:
    /// Quits a game that is running. `beforeStart` sees the store and the assets first.
    void Start(LoginMode login = LoginMode::Account, const std::function<void()>& beforeStart = nullptr);
    /// The same, but no tick has run yet.
    void Launch(LoginMode login, const std::function<void()>& beforeStart);
    void Quit();
    void Tick(int count);

    void RunFor(int milliseconds);

    /// Logs in by name, and runs until the farm is shown or the login has been refused.
    void Login(std::string account, std::string password = "");

    static Ref<Scene> ZoneScene();
    static Ref<Scene> CurrentScene();
    static Ref<PlayerComponent> Player();
    static bool IsAtLogin();
    /// The text of the tip that shows over every scene, or nothing while none shows.
    static std::optional<std::string> ZoneTip();

    Testing::TemporaryFolder data;

private:
    std::optional<Engine::Runtime> runtime_;
};

}  // namespace Kivo
