/*
 * Keeps the picture's size in two process-wide numbers that only SetSize changes, raising zero or
 * negative sizes to 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

int currentWidth = kDefaultWidth;
int currentHeight = kDefaultHeight;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

Vec2 Size() {
    return {currentWidth, currentHeight};
}

void SetSize(int width, int height) {
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
}

}  // namespace Engine::Screen
