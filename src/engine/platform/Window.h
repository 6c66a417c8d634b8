#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Screen.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title;
    int width = Screen::kDefaultWidth;  ///< A window on a display shrinks, in proportion, to fit it.
    int height = Screen::kDefaultHeight;
    bool offScreen = false;  ///< Gives a GL context and needs no display.
};

/// The window and its GL context; there is at most one. It keeps `Screen` at its size in real pixels.
class Window {
public:
    /// Throws, with a line that a player can act on, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Queues the player's input for the next tick. Closing the window asks the application to quit.
    void PollEvents();

    bool IsMinimised() const;

    /// Events measure in points, which cover several pixels on a dense display.
    Vec2 SizeInPoints() const;

    /// Shows what was drawn, and waits for the display where it can.
    void Present();

private:
    void Open(const WindowOptions& options);
    void Close();
    void MeasureScreen();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Engine
