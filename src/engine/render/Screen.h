#pragma once

#include "engine/core/Math.h"

/// The size of the picture in real pixels. The window keeps it current; without a window it is whatever was set.
namespace Engine::Screen {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 1170;

int Width();
int Height();
Vec2 Size();

/// At least one pixel each way is kept.
void SetSize(int width, int height);

}  // namespace Engine::Screen
