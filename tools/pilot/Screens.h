#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

/// What the pilot sees of the open screens.
namespace Pilot::Screens {

using Widget = Engine::Handle<Engine::GameObject>;

/// The roots of the visible screens, bottom to top.
std::vector<Widget> Visible();

/// A path is a screen's name and steps: a key of the object reached so far, else the name of a descendant, else "@N"
/// for its Nth active child. Empty when it leads nowhere.
Widget Find(std::string_view path);

/// Like `Find`, but a miss throws and names the step.
Widget Require(std::string_view path);

bool IsShown(std::string_view path);

/// Where a finger presses the widget. Throws when it is hidden, off the screen or covered.
Engine::Vec2 TouchPoint(const Engine::GameObject& widget);

/// The widget's text, or the first one below it; one that is shown goes before a hidden one. Throws without any.
std::string TextOf(const Engine::GameObject& widget);

/// One line for each object from `widget` down, with its keys, its rectangle from the top left, and its text.
std::vector<std::string> Tree(const Engine::GameObject& widget);

}  // namespace Pilot::Screens
