#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Quality.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {
namespace {

constexpr Vec2i kSmallestWindow{216, 384};

/// The share of the desktop's height that a new window may take; the rest is for its title bar.
constexpr float kTallestShare = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offScreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // On X11 a GL driver that fails to load raises an X error, which ends the process before we can say why. EGL
    // reports the failure instead.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }

    // Without a display SDL falls back on its off-screen driver, and the game would run on unseen.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offScreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!started) {
        Fail("cannot open a window");
    }
    if (!driverWasChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Vec2i FitToDesktop(Vec2i size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const float shrink = std::min(static_cast<float>(desktop.h) * kTallestShare / static_cast<float>(size.y), 1.0f);
    return Vec2(size) * shrink;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowOptions& options) {
    StartVideo(options.offScreen);
    AskForContext();

    const Vec2i wanted(options.width, options.height);
    const Vec2i size = options.offScreen ? wanted : FitToDesktop(wanted);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ != nullptr ? SDL_GL_CreateContext(window_) : nullptr;
    if (context_ == nullptr) {
        Fail("cannot draw: OpenGL ES 3.0 is not available");
    }
    if (!options.offScreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }

    Gpu::OnContextCreated();
    Quality::Current() = Quality::ForThisMachine();
    MeasureScreen();
}

void Window::Close() {
    Gpu::OnContextLost();
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MeasureScreen() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            MeasureScreen();
        }
        SdlInput::Translate(event, SizeInPoints());
    }
    SdlInput::UpdateTyping(SizeInPoints());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::SizeInPoints() const {
    Vec2i points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return points;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace Engine

#if __has_feature(address_sanitizer)

// Mesa keeps a little memory for good, which looks lost to the leak checker once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

#endif
