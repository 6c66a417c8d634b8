/*
 * Wraps the GL state and objects that the renderer uses, and tracks which context they belong to.
 * Each new context gets its own number, and a Name stores the number it was made under, so objects
 * from a lost context count as absent and are made anew by the next Get. The window's callbacks
 * drive this: nothing can be created before OnContextCreated or after OnContextLost.
 */
#include "engine/render/gpu/Gpu.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>

namespace Engine::Gpu {
namespace {

/// Contexts are numbered from 1, so that a name that outlived its own is never handed to the next.
std::uint32_t contextsMade = 0;
// 0 means that there is no context.
std::uint32_t currentContext = 0;
bool software = false;

void Enable(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetBlend(Blend blend) {
    Enable(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque:
            break;
        case Blend::Alpha:
            // Colour is multiplied by alpha on its way in, but alpha itself is not, which keeps
            // the target premultiplied. Alpha 0.5 over an empty target stores 0.5; the colour
            // factors would have stored 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            // Adds light without changing how opaque the target is: its alpha is kept as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

}  // namespace

void OnContextCreated() {
    currentContext = ++contextsMade;

    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, and a string_view must not be made from that.
    const std::string_view renderer = text != nullptr ? text : "";
    software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");

    glDisable(GL_DITHER);
    // Lets a surface drawn again at exactly the same depth pass the test, which GL's default of
    // GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    // Rows are packed without gaps. With the default of 4, a row of three one-byte pixels would be
    // taken to fill four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

void OnContextLost() {
    currentContext = 0;
}

bool IsAvailable() {
    return currentContext != 0;
}

bool IsSoftware() {
    return software;
}

bool Name::Exists() const {
    // Both tests are needed: a fresh name and a missing context both have number 0, so the numbers
    // alone would match.
    return id_ != 0 && context_ == currentContext;
}

// The id can differ from one context to the next, so callers should ask again instead of keeping
// it.
unsigned Name::Get() {
    if (Exists()) {
        return id_;
    }
    if (!IsAvailable()) {
        throw std::logic_error("a GPU object was used without a GL context");
    }

    context_ = currentContext;
    switch (kind_) {
        case Kind::Buffer:
            glGenBuffers(1, &id_);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &id_);
            break;
        case Kind::Texture:
            glGenTextures(1, &id_);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &id_);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &id_);
            break;
        case Kind::Program:
            id_ = glCreateProgram();
            break;
    }
    return id_;
}

void Name::Release() {
    // An object whose context has gone went with it. Its old id may by now belong to something
    // else in the new context, so it must not be deleted there.
    if (!Exists()) {
        return;
    }

    switch (kind_) {
        case Kind::Buffer:
            glDeleteBuffers(1, &id_);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &id_);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &id_);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &id_);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &id_);
            break;
        case Kind::Program:
            glDeleteProgram(id_);
            break;
    }
    id_ = 0;
}

void SetState(Blend blend, Depth depth, Cull cull) {
    SetBlend(blend);
    Enable(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthMask(depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
    Enable(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void SetScissor(const std::optional<PixelRect>& rect) {
    Enable(GL_SCISSOR_TEST, rect.has_value());
    if (rect) {
        // GL rejects a negative size and would keep the previous rectangle. A size of 0 clips
        // everything away, as an empty rectangle should.
        glScissor(rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0));
    }
}

void SetColorWrite(bool enabled) {
    const GLboolean mask = enabled ? GL_TRUE : GL_FALSE;
    glColorMask(mask, mask, mask, mask);
}

void Clear(const Color& color) {
    // glClear obeys the depth mask, so after a state that does not write depth the old depths
    // would remain. The mask stays on until the next SetState.
    glDepthMask(GL_TRUE);
    // Takes straight alpha and stores it premultiplied: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Finish() {
    glFinish();
}

}  // namespace Engine::Gpu
