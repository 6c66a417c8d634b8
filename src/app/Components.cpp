#include "app/Components.h"

namespace Kivo {

void RegisterComponents() {}

}  // namespace Kivo
