#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/task/DromTask.h"
#include "framework/util/GameTimer.h"

/// The combat engine: a small entity tree of its own, and in `Combat` the fight that is built from it.
namespace Fraymo {

// The words of the layers below that every file here uses.

using Drom::DromTask;
using Engine::GameObject;
using Engine::Handle;
using Engine::MakeRef;
using Engine::OrderedMap;
using Engine::Ptr;
using Engine::Ref;
using Engine::Vec3;
using Engine::Weak;
using GameUtils::GameTimer;

namespace Log = Engine::Log;
namespace Time = Engine::Time;

}  // namespace Fraymo
