/*
 * Fills the program's type list with the components of the view. Plain components are added by
 * type right here, while the rest go through registration functions that are handed the same list.
 * Those calls share nothing but the list, and nothing is returned, so the caller sees the result
 * in the list it passed in.
 */
#include "view/Register.h"

#include "view/behaviours/CoinAutoDelete.h"
#include "view/behaviours/GizmosDebug.h"
#include "view/behaviours/RenderTextureIndepAlpha.h"
#include "view/behaviours/RotateAndScale.h"
#include "view/behaviours/UIFpsDebug.h"
#include "view/model/Bones.h"
#include "view/model/CoopTemplate.h"
#include "view/model/FollowTop.h"
#include "view/model/HeroTemplate.h"
#include "view/model/HoleTemplate.h"
#include "view/model/ShowFace.h"
#include "view/popups/RewardEffects.h"
#include "view/popups/Tips.h"
#include "view/stage/PreviewGenerator.h"
#include "view/unit/AnimatorComponent.h"
#include "view/unit/Effects.h"
#include "view/unit/GameObjectComponent.h"
#include "view/widgets/BuildingWidgets.h"
#include "view/widgets/CountDown.h"
#include "view/widgets/EggClock.h"
#include "view/widgets/NamePlate.h"

namespace Kivo {

void RegisterView(TypeList& types) {
    types.Add<HeroTemplate, PartTemplate, FollowTop, CoopTemplate, HoleTemplate, Bones, ShowFace>();
    types.Add<PreviewGeneratorComponent>();
    types.Add<CoinAutoDelete, ScaleAndRotate, UIRotateAndScale, UIFpsDebug, RenderTextureIndepAlpha, GizmosDebug>();

    // These take the list itself, so what each one adds is decided beside its component and not
    // here.
    RegisterGameObjectComponent(types);
    RegisterAnimatorComponent(types);
    RegisterEffects(types);

    RegisterCountDown(types);
    RegisterEggClock(types);
    RegisterBuildingWidgets(types);
    RegisterNamePlate(types);

    RegisterTips(types);
    RegisterRewardEffects(types);
}

}  // namespace Kivo
