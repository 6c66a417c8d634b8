#include "ui/common/Register.h"

#include "ui/common/UIRename.h"
#include "ui/common/UITopBar.h"

namespace Kivo {

void RegisterCommonScreens(TypeList& types) {
    RegisterUITopBar(types);
    RegisterUIRename(types);
}

}  // namespace Kivo
