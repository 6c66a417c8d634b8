#include "view/Register.h"

#include "view/model/Bones.h"
#include "view/model/CoopTemplate.h"
#include "view/model/FollowTop.h"
#include "view/model/HeroTemplate.h"
#include "view/model/HoleTemplate.h"
#include "view/model/ShowFace.h"

namespace Kivo {

void RegisterView(TypeList& types) {
    types.Add<HeroTemplate, PartTemplate, FollowTop, CoopTemplate, HoleTemplate, Bones, ShowFace>();
}

}  // namespace Kivo
