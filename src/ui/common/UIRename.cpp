/*
 * Runs the dialog that edits a name. Confirming checks the text, passes it to the caller's handler
 * and closes the dialog if that agrees, while an empty or unchanged name takes the cancel path.
 * Create sets the handlers once the screen exists, so Awake fills the field and binds the buttons
 * without them.
 */
#include "ui/common/UIRename.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/text/Utf8.h"
#include "framework/screen/UIHelper.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

void OnClose(UIRenameComponent& self) {
    // Calls a copy, because Destroy clears the member, which would end the function while it is
    // still running.
    if (const std::function<void()> onCancel = self.onCancel) {
        onCancel();
    }
    UIHelper::Remove(self.DomainScene(), UIType::UIRename);
}

DromTask<> OnRename(UIRenameComponent& self) {
    const std::string text = self.inputName->GetText();
    if (text.empty() || text == self.oldName) {
        OnClose(self);
        co_return;
    }
    const std::optional<int> width = UIRenameHelper::NameWidth(text);
    // Malformed text and text that is too wide get the same tip, and the dialog stays open for
    // another try.
    if (!width || *width > GlobalConfigUtility::Setup().MaxNameLength) {
        TipsHelper::CreateTips(self.DomainScene(), LanguageID::NameLengthLimit).Coroutine();
        co_return;
    }
    // A missing handler counts as consent, and an answer of false keeps the dialog open. The copy
    // keeps the handler alive across the wait even if the member is cleared or replaced.
    if (const RenameHandler onConfirm = self.onConfirm; !onConfirm || co_await onConfirm(text)) {
        UIHelper::Remove(self.DomainScene(), UIType::UIRename);
    }
}

using UIRenameEvent = ScreenCreator<UIType::UIRename>;

struct UIRenameComponentAwakeSystem final : AwakeSystem<UIRenameComponent, std::string> {
    void Awake(UIRenameComponent& self, std::string oldName) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.cancel = keys.Require("cancel");
        self.clostBtn = keys.Require("closeBtn");
        self.confirm = keys.Require("confirm");
        self.inputName = keys.Require("nameInput")->GetComponentInChildren<Engine::InputField>();
        // Must come before the move below, which empties oldName.
        self.inputName->SetText(oldName);
        self.oldName = std::move(oldName);

        Engine::OnClick(self.cancel, self, OnClose);
        Engine::OnClick(self.clostBtn, self, OnClose);
        Engine::OnClick(self.confirm, self, [](UIRenameComponent& dialog) { OnRename(dialog).Coroutine(); });
    }
};

struct UIRenameComponentDestroySystem final : DestroySystem<UIRenameComponent> {
    // Releases whatever the handlers have captured.
    void Destroy(UIRenameComponent& self) override {
        self.onConfirm = nullptr;
        self.onCancel = nullptr;
    }
};

}  // namespace

DromTask<> UIRenameHelper::Create(Ref<Scene> domainScene, std::string oldName, RenameHandler onConfirm,
                                  std::function<void()> onCancel) {
    const Ref<UI> ui =
        co_await UIHelper::Create<UIRenameComponent>(domainScene, UIType::UIRename, UILayer::Mid, oldName);
    const auto dialog = ui->GetComponent<UIRenameComponent>();
    dialog->onConfirm = std::move(onConfirm);
    dialog->onCancel = std::move(onCancel);
}

std::optional<int> UIRenameHelper::NameWidth(std::string_view name) {
    // Decoding replaces what is malformed, so only a valid text comes back the same.
    const std::u32string characters = Engine::Utf8::Decode(name);
    if (Engine::Utf8::Encode(characters) != name) {
        return std::nullopt;
    }
    // "Ann" counts 3, "Zoë" counts 1 + 1 + 2 = 4, and one character beyond U+FFFF counts 4 by
    // itself. An empty name gives 0, not nullopt.
    int width = 0;
    for (const char32_t character : characters) {
        width += character <= 0x7F ? 1 : (character <= 0xFFFF ? 2 : 4);
    }
    return width;
}

void RegisterUIRename(TypeList& types) {
    types.Add<UIRenameEvent, UIRenameComponentAwakeSystem, UIRenameComponentDestroySystem>();
}

}  // namespace Kivo
