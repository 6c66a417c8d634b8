/*
 * Registers the shared button and drag components, then the types of the top bar and the rename
 * dialog.
 */
#include "ui/common/Register.h"

#include "ui/common/DragScrollRect.h"
#include "ui/common/MyButton.h"
#include "ui/common/UIRename.h"
#include "ui/common/UITopBar.h"

namespace Kivo {

void RegisterCommonScreens(TypeList& types) {
    types.Add<MyButton, DragScrollRect>();
    RegisterUITopBar(types);
    RegisterUIRename(types);
}

}  // namespace Kivo
