#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "game/player/PlayerComponent.h"

// What the views of this folder look up.
namespace Kivo::ViewParts {

/// The `T` on the object of that name below `widget`. A miss throws and names both.
template <class T>
Handle<T> Require(const GameObject& widget, std::string_view name) {
    const Handle<GameObject> child = widget.FindDescendant(name);
    const Handle<T> part = child ? child->GetComponent<T>() : nullptr;
    if (!part) {
        throw std::runtime_error(fmt::format("{} has no {} \"{}\"", widget.Path(), Engine::TypeName<T>(), name));
    }
    return part;
}

inline const Infos::Player& RecordOf(Scene& scene) {
    return *PlayerComponentUtility::GetPlayerComponent(scene)->Player;
}

}  // namespace Kivo::ViewParts
