/*
 * Shows the login screen and keeps its widgets in step with the platform's progress. With an
 * account login the button passes the typed name and password on; with a platform login the stored
 * session is tried as soon as the screen awakes, and the button starts a full login. A refresh
 * twice a second at most then swaps button and indicator. The screen can also hide the game's open
 * screens and shows them again when it is destroyed.
 */
#include "app/login/UILogin.h"

#include "app/StartGame.h"
#include "app/login/Accounts.h"
#include "app/login/LoginHelper.h"
#include "app/platform/PlatformSdkComponent.h"
#include "app/platform/PlatformSdkDef.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

constexpr std::string_view kFirstAccount = "100";
constexpr float kRefreshSeconds = 0.5f;

void OnLogin(UILoginComponent& self) {
    const std::string account = self.account->GetText();
    if (account.empty()) {
        TipsHelper::CreateTips(self.DomainScene(), "empty account!").Coroutine();
        return;
    }
    // Stored before the login is tried, so a refused name is also filled in next time.
    Engine::Prefs::SetString(Accounts::kLastAccountKey, account);
    LoginHelper::Login(*self.DomainScene(), account, self.password->GetText()).Coroutine();
}

/// While the platform asks the user on a screen of its own, that screen stands for the indicator, which would
/// otherwise show around it.
void ShowWorking(UILoginComponent& self, bool working) {
    const Weak<PlatformSdkComponent>& session = PlatformSdkComponent::Instance;
    // While the user is being asked, both the indicator and the button are hidden. Once the work
    // ends, the button returns and the user can try again.
    self.working->SetActive(working && !(session && session->AsksTheUser));
    self.loginPlatform->SetActive(!working);
}

void OnLoginPlatform(UILoginComponent& self) {
    LoginHelper::LoginPlatform(*self.DomainScene(), /*autoLogin=*/false);
    // Follows the login call, because ShowWorking looks at the session that this call sets up.
    ShowWorking(self, true);
}

void AutoLogin(UILoginComponent& self) {
    LoginHelper::LoginPlatform(*self.DomainScene(), /*autoLogin=*/true);
    ShowWorking(self, true);
}

void HideTheGame(UILoginComponent& self) {
    const Ref<Scene> zoneScene = self.DomainScene();
    // Before the first login there is no current scene, and then there is nothing to hide.
    const Ref<Scene> game = zoneScene ? CurrentScenesComponentSystem::CurrentScene(*zoneScene) : nullptr;
    const Ref<UIComponent> screens = game ? game->GetComponent<UIComponent>() : nullptr;
    if (!screens) {
        return;
    }
    for (const auto& [name, ui] : screens->UIs) {
        // Only screens that are visible now are remembered. One that the game had hidden itself
        // must not appear when the login screen goes.
        if (ui->RootObject->IsActiveSelf()) {
            ui->Hide();
            self.held.emplace_back(ui);
        }
    }
}

using UILoginEvent = ScreenCreator<UIType::UILogin, UILoginComponent>;

struct UILoginComponentAwakeSystem final : AwakeSystem<UILoginComponent> {
    void Awake(UILoginComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.account = keys.Require<Engine::InputField>("Account");
        self.password = keys.Require<Engine::InputField>("Password");
        self.loginBtn = keys.Require("LoginBtn");
        self.loginPlatform = keys.Require("LoginPlatform");
        self.working = keys.Require("Working");
        Engine::OnClick(self.loginBtn, self, OnLogin);
        Engine::OnClick(self.loginPlatform, self, OnLoginPlatform);

        const std::string lastAccount = Engine::Prefs::GetString(Accounts::kLastAccountKey);
        // On a first start nothing is stored, and the field shows "100".
        self.account->SetText(lastAccount.empty() ? kFirstAccount : lastAccount);

        const bool platform = PlatformSdkDef::Current().UsePlatformLogin;
        self.loginBtn->SetActive(!platform);
        self.account->Owner().SetActive(!platform);
        self.password->Owner().SetActive(!platform);
        self.loginPlatform->SetActive(platform);
        self.working->SetActive(false);
        // Runs after all widgets are found and set, since it changes two of them again: the button
        // goes and the indicator may show.
        if (platform) {
            AutoLogin(self);
        }
    }
};

struct UILoginComponentUpdateSystem final : UpdateSystem<UILoginComponent> {
    void Update(UILoginComponent& self) override {
        self.tick += Engine::Time::kTickSeconds;
        if (self.tick < kRefreshSeconds) {
            return;
        }
        // Starts again from zero and drops whatever exceeds the half second, so two refreshes are
        // never closer than that.
        self.tick = 0;
        // An account login has nothing to refresh, and no session exists until a platform login
        // has been tried.
        if (PlatformSdkDef::Current().UsePlatformLogin && PlatformSdkComponent::Instance) {
            ShowWorking(self, PlatformSdkComponentSystem::IsWorking(*PlatformSdkComponent::Instance));
        }
    }
};

/// Before the frame is drawn or the next touch arrives.
struct UILoginComponentLateUpdateSystem final : LateUpdateSystem<UILoginComponent> {
    // Repeated on every late update, because the game may open another screen while the player is
    // held.
    void LateUpdate(UILoginComponent& self) override {
        if (self.holdsPlay) {
            HideTheGame(self);
        }
    }
};

struct UILoginComponentDestroySystem final : DestroySystem<UILoginComponent> {
    void Destroy(UILoginComponent& self) override {
        // The list is emptied before the first Show, so nothing that Show sets off can change it
        // during the loop. The weak references let screens that were closed in the meantime be
        // skipped.
        for (const Weak<UI>& ui : std::exchange(self.held, {})) {
            if (ui && ui->RootObject) {
                ui->Show();
            }
        }
    }
};

struct AppStartInitFinish_CreateLoginUI final : AEvent<EventType::AppStartInitFinish> {
    DromTask<> Run(EventType::AppStartInitFinish event) {
        co_await UIHelper::Create(event.ZoneScene, UIType::UILogin, UILayer::Mid);
    }
};

}  // namespace

void UILoginComponentSystem::HoldPlay(UILoginComponent& self) {
    self.holdsPlay = true;
    HideTheGame(self);
}

void RegisterUILogin(TypeList& types) {
    types.Add<UILoginEvent, UILoginComponentAwakeSystem, UILoginComponentUpdateSystem, UILoginComponentLateUpdateSystem,
              UILoginComponentDestroySystem, AppStartInitFinish_CreateLoginUI>();
}

}  // namespace Kivo
