#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/InputField.h"
#include "framework/Game.h"

namespace Kivo {

/// Stores the new name and answers whether the dialog may close. It can outlive whoever opened the dialog, so it
/// captures entities as `Weak`.
using RenameHandler = std::function<DromTask<bool>(std::string)>;

/// Edits a name under the length limit. Created with the old name.
struct UIRenameComponent final : Entity, IAwake<std::string>, IDestroy {
    Handle<GameObject> cancel;
    Handle<GameObject> clostBtn;
    Handle<GameObject> confirm;
    Handle<Engine::InputField> inputName;
    std::string oldName;
    RenameHandler onConfirm;
    std::function<void()> onCancel;  ///< Also for a name that is empty or unchanged.
};

namespace UIRenameHelper {

/// A dialog that is open already keeps its text and takes the new handlers.
DromTask<> Create(Ref<Scene> domainScene, std::string oldName, RenameHandler onConfirm,
                  std::function<void()> onCancel = nullptr);

/// What a name counts against the limit: 1 for an ASCII character, 4 beyond U+FFFF, else 2. Nothing for a text that is
/// not valid UTF-8.
std::optional<int> NameWidth(std::string_view name);

}  // namespace UIRenameHelper

void RegisterUIRename(TypeList& types);

}  // namespace Kivo
