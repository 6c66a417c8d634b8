#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}  // namespace Engine

/// The few engine names that framework and game code use without their namespace.
namespace Drom {

namespace Log = Engine::Log;

using Engine::GameObject;
using Engine::Handle;
using Engine::MakeRef;
using Engine::OrderedMap;
using Engine::Ptr;
using Engine::Quat;
using Engine::Ref;
using Engine::RefCounted;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Weak;

}  // namespace Drom

namespace Kivo {
using namespace Drom;
}  // namespace Kivo
