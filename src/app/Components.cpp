/*
 * Takes the components from the same full type list that StartGame launches.
 */
#include "app/Components.h"

#include "app/GameTypes.h"

namespace Kivo {

void RegisterComponents() {
    GameTypes().RegisterComponents();
}

}  // namespace Kivo
