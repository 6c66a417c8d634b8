/*
 * Turns an accepted name into a loaded record and a running farm. Both kinds of login end in
 * LoginFinish, whose handler switches to the record, closes the login screen and enters the lobby.
 * An account login has already switched by then, so the handler's second call returns at once; for
 * a platform login that call does the work.
 */
#include "app/login/LoginHelper.h"

#include "app/EnterLobby.h"
#include "app/login/Accounts.h"
#include "app/login/LoginEvents.h"
#include "app/platform/PlatformSdkComponent.h"
#include "config/Language.h"
#include "framework/screen/UIHelper.h"
#include "game/player/PlayerComponent.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

void Refuse(Scene& zoneScene, int languageId) {
    TipsHelper::CreateTips(zoneScene, languageId).Coroutine();
}

/// Makes `account` the one that is played. When its record does not load, nothing changes and a tip says so.
bool SwitchToRecord(Scene& zoneScene, const std::string& account) {
    const auto previous = zoneScene.GetComponent<PlayerComponent>();
    // Logging in to the account already in play keeps its record and scene as they are.
    if (previous && previous->Player->Account == account) {
        return true;
    }

    // It loads aside, while the previous record is still the player's.
    const auto next = zoneScene.AddComponent<SessionComponent>()->AddComponent<PlayerComponent>(account);
    // Creating the component changes the shared instance, so it is set back until the new record
    // has proved readable. On a first login that means back to null.
    PlayerComponent::Instance = previous;
    if (!next->isLoaded) {
        next->Dispose();
        Refuse(zoneScene, LanguageID::SaveUnreadable);
        return false;
    }

    // The scene goes first: its screens still write into the record that they show.
    if (const Ref<Scene> current = CurrentScenesComponentSystem::CurrentScene(zoneScene)) {
        current->Dispose();
    }
    // The old record leaves the zone scene before the new one moves there from the session.
    zoneScene.RemoveComponent<PlayerComponent>();
    zoneScene.AddComponent(next);
    PlayerComponent::Instance = next;
    return true;
}

struct LoginFinish_RemoveLoginUI final : AEvent<EventType::LoginFinish> {
    DromTask<> Run(EventType::LoginFinish event) {
        // When the switch fails, the login screen stays open for another try.
        if (SwitchToRecord(*event.ZoneScene, event.Account)) {
            UIHelper::Remove(event.ZoneScene, UIType::UILogin);
            co_await EnterLobbyHelper::EnterLobbyAsync(*event.ZoneScene);
        }
    }
};

}  // namespace

// The strings are taken by value because the login screen starts this coroutine without waiting
// for it, and its own copies are gone before the end.
DromTask<> LoginHelper::Login(Scene& zoneScene, std::string account, std::string password) {
    try {
        if (Accounts::IsReserved(account)) {
            Refuse(zoneScene, LanguageID::AccountReserved);
        } else if (!Accounts::Accepts(account, password)) {
            Refuse(zoneScene, LanguageID::WrongPassword);
        } else if (SwitchToRecord(zoneScene, account)) {
            // Stored only after the record has loaded, so a failed load does not leave a password
            // behind. The first password that is not empty becomes the account's: log in with none
            // and then with "abc", and from then on only "abc" is accepted.
            Accounts::ProtectOnce(account, password);
            co_await Game::EventSystem().PublishAsync(EventType::LoginFinish{zoneScene, account});
        }
    } catch (const std::exception& error) {
        Log::Error(error);
    }
}

void LoginHelper::LoginPlatform(Scene& zoneScene, bool autoLogin) {
    Engine::Guarded([&] {
        zoneScene.AddComponent<SessionComponent>();
        PlatformSdkComponentSystem::Login(*zoneScene.AddComponent<PlatformSdkComponent>(), zoneScene, autoLogin);
    });
}

void RegisterLogin(TypeList& types) {
    types.Add<LoginFinish_RemoveLoginUI>();
}

}  // namespace Kivo
