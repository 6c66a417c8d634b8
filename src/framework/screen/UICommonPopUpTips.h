#pragma once

#include <functional>
#include <string>

#include "framework/screen/UIHelper.h"

namespace Kivo {

namespace Events {

/// Changes the message of the scene's question dialog, if that is open.
struct UIRefreshTipsText {
    Ref<Drom::Scene> Scene;
    std::string text;
};

}  // namespace Events

/// Answers whether the dialog may close. It can outlive whoever asked, so it captures entities as `Weak`.
using ConfirmHandler = std::function<DromTask<bool>()>;

/// The game's one question dialog: a message, confirm and cancel.
struct UICommonPopUpTipsComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> Text;
    Handle<GameObject> ConfirmButton;
    Handle<GameObject> CancelButton;
    Handle<GameObject> CloseButton;
    ConfirmHandler OnConfirm;
    std::function<void()> OnCancel;
};

namespace UICommonPopUpTipsHelper {

/// Opens the dialog. One that is open already takes the new message and drops its old handlers.
DromTask<> CreateTips(Ref<Scene> zoneScene, std::string text, ConfirmHandler onConfirm,
                      std::function<void()> onCancel = nullptr);

}  // namespace UICommonPopUpTipsHelper

void RegisterUICommonPopUpTips(TypeList& types);

}  // namespace Kivo
