/*
 * Makes the framebuffers that scenes and shadows are drawn into and binds their textures for
 * reading. Both buffers allocate on the first GetTarget in a context, and do so again after the
 * context has changed. Callers draw into the target first and then bind the texture. The target
 * bound last is remembered for the whole file, so that work on other framebuffers can end by
 * putting it back.
 */
#include "engine/render/gpu/Framebuffer.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine::Gpu {
namespace {

// Only Target::Bind changes this. Code that binds a framebuffer in any other way must restore this
// one afterwards, or later drawing lands in the wrong place.
Target current;

/// Gives `texture` its storage and attaches it to `framebuffer`, which is left bound.
void AttachTexture(Name& framebuffer, Name& texture, GLenum format, GLenum attachment, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Get(), 0);
}

}  // namespace

void Target::Bind() const {
    current = *this;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // A scissor left from the previous target would clip drawing in this one.
    SetScissor(std::nullopt);
}

std::vector<std::uint8_t> Target::ReadPixels() const {
    // Four bytes per pixel, so 100 by 50 gives 20,000. The cast comes first so that the product is
    // worked out in size_t and not in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, current.framebuffer);
    return pixels;
}

Target Target::Current() {
    return current;
}

SceneBuffer::SceneBuffer(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {}

// Compares with the number of samples that was asked for, not the one the GPU granted. If 8 were
// cut down to 4, asking for 8 again still matches and the buffer need not be replaced.
bool SceneBuffer::Matches(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
}

Target SceneBuffer::GetTarget() {
    // This one name stands for the whole set, since Create makes all the parts together.
    if (!resolved_.Exists()) {
        Create();
    }
    return {samples_ > 0 ? sampled_.Get() : resolved_.Get(), width_, height_};
}

void SceneBuffer::Create() {
    // The texture always belongs to the resolved framebuffer, because a multisampled renderbuffer
    // cannot be sampled as a texture.
    AttachTexture(resolved_, color_, GL_RGBA8, GL_COLOR_ATTACHMENT0, width_, height_);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int samples = std::min(samples_, mostSamples);
    if (samples_ > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_.Get());
        AttachBuffer(sampledColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    }
    // Depth goes to whichever framebuffer is bound by now: the multisampled one if there is one,
    // otherwise the resolved one that AttachTexture left bound. Its sample count has to equal that
    // of the colour buffer for the framebuffer to be complete; 0 gives plain storage.
    AttachBuffer(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, current.framebuffer);
}

void SceneBuffer::AttachBuffer(Name& buffer, unsigned format, unsigned attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

void SceneBuffer::BindColor(int unit) {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_.Get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Get());
        // Averages the samples into the texture. Source and destination must have the same size
        // when samples are resolved.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, current.framebuffer);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color_.Get());
}

Target ShadowBuffer::GetTarget() {
    if (!framebuffer_.Exists()) {
        AttachTexture(framebuffer_, depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size_, size_);
        // Still applies to the depth texture, which AttachTexture left bound. Comparison mode is
        // what a shadow sampler needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        const GLenum none = GL_NONE;
        // There is no colour attachment, so drawing and reading of colour are turned off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, current.framebuffer);
    }
    return {framebuffer_.Get(), size_, size_};
}

// GetTarget has to come first in this context, as it gives the texture its storage.
void ShadowBuffer::BindDepth(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth_.Get());

    // A texture made later in the picture would otherwise take the shadow map's place.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine::Gpu
