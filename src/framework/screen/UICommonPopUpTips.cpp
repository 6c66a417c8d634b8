/*
 * Asks the player a question and passes the answer to the handlers of whoever asked. CreateTips
 * opens the screen, whose creator adds the component; waking that wires the buttons, and only then
 * are the message and handlers filled in. A click runs the matching handler and then closes the
 * dialog through the scene, except when the confirm handler answers false.
 */
#include "framework/screen/UICommonPopUpTips.h"

#include "engine/ui/Widgets.h"

namespace Kivo {
namespace UICommonPopUpTipsComponentSystem {
namespace {

void SetText(const UICommonPopUpTipsComponent& self, std::string text) {
    Engine::SetText(self.Text, std::move(text));
}

/// A dialog that has closed meanwhile has no scene, so it cannot close a newer one.
void Hide(const UICommonPopUpTipsComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UICommonPopUpTips);
}

DromTask<> OnClickConfirmAsync(UICommonPopUpTipsComponent& self) {
    // A copy, because the handler may ask a new question and so replace itself.
    const ConfirmHandler onConfirm = self.OnConfirm;
    // A handler that puts a new question into this dialog must answer false, since true closes the
    // dialog with the new question in it.
    if (co_await onConfirm()) {
        Hide(self);
    }
}

void OnClickConfirm(UICommonPopUpTipsComponent& self) {
    OnClickConfirmAsync(self).Coroutine();
}

void OnClickCancel(UICommonPopUpTipsComponent& self) {
    // Copied for the same reason as in confirming: closing or reusing the dialog overwrites the
    // field while the function runs. Empty is allowed here, unlike for confirm.
    if (const std::function<void()> onCancel = self.OnCancel) {
        onCancel();
    }
    Hide(self);
}

}  // namespace
}  // namespace UICommonPopUpTipsComponentSystem

namespace {

using namespace UICommonPopUpTipsComponentSystem;

using UICommonPopUpTipsEvent = ScreenCreator<UIType::UICommonPopUpTips, UICommonPopUpTipsComponent>;

struct UICommonPopUpTipsComponentAwakeSystem final : AwakeSystem<UICommonPopUpTipsComponent> {
    void Awake(UICommonPopUpTipsComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.Text = keys.Require("text");
        self.ConfirmButton = keys.Require("confirm");
        self.CancelButton = keys.Require("cancel");
        self.CloseButton = keys.Require("autoClose");

        Engine::OnClick(self.ConfirmButton, self, OnClickConfirm);
        Engine::OnClick(self.CancelButton, self, OnClickCancel);
        // Closing counts as cancelling, so whoever asked still hears of it.
        Engine::OnClick(self.CloseButton, self, OnClickCancel);
    }
};

// Frees what the handlers captured, even while someone still holds a reference to the closed
// component.
struct UICommonPopUpTipsComponentDestroySystem final : DestroySystem<UICommonPopUpTipsComponent> {
    void Destroy(UICommonPopUpTipsComponent& self) override {
        self.OnConfirm = nullptr;
        self.OnCancel = nullptr;
    }
};

// Changes only the message; the handlers of the open question stay in force.
struct UICommonPopUpTipsRefreshTextEvent final : AEvent<Events::UIRefreshTipsText> {
    void Run(const Events::UIRefreshTipsText& event) {
        if (const auto dialog = UIHelper::Find<UICommonPopUpTipsComponent>(event.Scene, UIType::UICommonPopUpTips)) {
            SetText(*dialog, event.text);
        }
    }
};

}  // namespace

// `onConfirm` must not be empty, because a click calls it unchecked.
DromTask<> UICommonPopUpTipsHelper::CreateTips(Ref<Scene> zoneScene, std::string text, ConfirmHandler onConfirm,
                                               std::function<void()> onCancel) {
    // An open dialog comes back as it is, with the same component, so the lines below overwrite
    // its question.
    const Ref<UI> ui = co_await UIHelper::Create(zoneScene, UIType::UICommonPopUpTips, UILayer::High);
    const auto dialog = ui->GetComponent<UICommonPopUpTipsComponent>();
    SetText(*dialog, std::move(text));
    dialog->OnConfirm = std::move(onConfirm);
    dialog->OnCancel = std::move(onCancel);
}

void RegisterUICommonPopUpTips(TypeList& types) {
    types.Add<UICommonPopUpTipsEvent, UICommonPopUpTipsComponentAwakeSystem, UICommonPopUpTipsComponentDestroySystem,
              UICommonPopUpTipsRefreshTextEvent>();
}

}  // namespace Kivo
