/*
 * Gathers the registration of the battle screens and of the formation's gesture and team handlers
 * in one call. Each function adds its own types to the same list, so a new screen must be called
 * here to be part of it.
 */
#include "ui/battle/Register.h"

#include "ui/battle/UIBattleHome.h"
#include "ui/battle/UIBattleResult.h"
#include "ui/battle/UIBattleing.h"
#include "ui/battle/UISelectChapter.h"
#include "ui/battle/UISetting.h"
#include "ui/battle/formation/EntryGestures.h"
#include "ui/battle/formation/GridGestures.h"
#include "ui/battle/formation/TeamChanges.h"
#include "ui/battle/formation/UIPackage.h"
#include "ui/battle/formation/UITeamUp.h"

namespace Kivo {

void RegisterBattleScreens(TypeList& types) {
    RegisterUIBattleHome(types);
    RegisterUISelectChapter(types);
    RegisterUIBattleing(types);
    RegisterUISetting(types);
    RegisterUIBattleResult(types);
    RegisterUITeamUp(types);
    RegisterUIPackage(types);
    RegisterGridGestures(types);
    RegisterEntryGestures(types);
    RegisterTeamChanges(types);
}

}  // namespace Kivo
