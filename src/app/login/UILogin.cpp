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
    Engine::Prefs::SetString(Accounts::kLastAccountKey, account);
    LoginHelper::Login(*self.DomainScene(), account, self.password->GetText()).Coroutine();
}

void ShowWorking(UILoginComponent& self, bool working) {
    self.working->SetActive(working);
    self.loginPlatform->SetActive(!working);
}

void OnLoginPlatform(UILoginComponent& self) {
    ShowWorking(self, true);
    LoginHelper::LoginPlatform(*self.DomainScene(), /*autoLogin=*/false);
}

void AutoLogin(UILoginComponent& self) {
    ShowWorking(self, true);
    LoginHelper::LoginPlatform(*self.DomainScene(), /*autoLogin=*/true);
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
        self.account->SetText(lastAccount.empty() ? kFirstAccount : lastAccount);

        const bool platform = PlatformSdkDef::Current().UsePlatformLogin;
        self.loginBtn->SetActive(!platform);
        self.account->Owner().SetActive(!platform);
        self.password->Owner().SetActive(!platform);
        self.loginPlatform->SetActive(platform);
        self.working->SetActive(false);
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
        self.tick = 0;
        if (PlatformSdkDef::Current().UsePlatformLogin && PlatformSdkComponent::Instance) {
            ShowWorking(self, PlatformSdkComponentSystem::IsWorking(*PlatformSdkComponent::Instance));
        }
    }
};

struct UILoginComponentDestroySystem final : DestroySystem<UILoginComponent> {
    void Destroy(UILoginComponent& self) override {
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

void UILoginComponentSystem::HoldPlay(UILoginComponent& self, Scene& scene) {
    const auto screens = scene.GetComponent<UIComponent>();
    if (!screens) {
        return;
    }
    for (const auto& [name, ui] : screens->UIs) {
        if (ui->RootObject->IsActiveSelf()) {
            ui->Hide();
            self.held.emplace_back(ui);
        }
    }
}

void RegisterUILogin(TypeList& types) {
    types.Add<UILoginEvent, UILoginComponentAwakeSystem, UILoginComponentUpdateSystem, UILoginComponentDestroySystem,
              AppStartInitFinish_CreateLoginUI>();
}

}  // namespace Kivo
