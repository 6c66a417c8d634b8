#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

/// The thin layer over OpenGL ES 3.0. The game also runs with no context at all, so every GPU object here is made on
/// first use, while a picture is being drawn, and may be destroyed at any time.
namespace Engine::Gpu {

/// The window calls these around the life of its context.
void OnContextCreated();
void OnContextLost();

bool IsAvailable();

/// True when the pictures are drawn by the processor, which cannot afford shadow maps or multisampling.
bool IsSoftware();

/// Owns one GL object. It is empty until `Get`, and again once its context has gone.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind) : kind_(kind) {}
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Release(); }

    bool Exists() const;

    /// Makes the object when it does not exist. Needs a context.
    unsigned Get();
    void Release();

private:
    Kind kind_;
    unsigned id_ = 0;
    std::uint32_t context_ = 0;
};

/// Targets hold premultiplied alpha; `Alpha` and `Additive` expect a shader that writes straight alpha.
enum class Blend { Opaque, Alpha, Premultiplied, Additive };
enum class Depth { Off, Test, TestAndWrite };

/// Which faces are dropped. Front faces are counter-clockwise as the player sees them.
enum class Cull { None, Back, Front };

/// Pixels of the current target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

void SetState(Blend blend, Depth depth, Cull cull = Cull::None);
void SetScissor(const std::optional<PixelRect>& rect);
void SetColorWrite(bool enabled);
void Clear(const Color& color);
void ClearDepth();

/// Waits until everything issued so far is drawn.
void Finish();

}  // namespace Engine::Gpu
