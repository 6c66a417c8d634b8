#include "ui/chicken/Register.h"

#include "ui/chicken/UIHatchSuc.h"

namespace Kivo {

void RegisterChickenScreens(TypeList& types) {
    RegisterUIHatchSuc(types);
}

}  // namespace Kivo
