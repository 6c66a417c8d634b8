#include "engine/render/gpu/Geometry.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {
namespace {

/// A software renderer fills in pixels only once it is handed what was drawn, and until then its threads wait. Handing
/// it the picture in batches lets them fill one while this thread works out the triangles of the next. A batch is not
/// free: when the renderer is still filling the last one, this thread waits for it. The farm draws about 400,000
/// indices, and three batches of this size drew it quickest, ahead of six or more of smaller ones.
constexpr std::size_t kIndicesPerBatch = 130'000;

std::size_t indicesInBatch = 0;

void HandOverNowAndThen(std::size_t indices) {
    indicesInBatch += indices;
    if (indicesInBatch >= kIndicesPerBatch && IsSoftware()) {
        glFlush();
        indicesInBatch = 0;
    }
}

/// GL takes offsets into a buffer in the guise of pointers.
const void* AsOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::vector<Attribute> layout, Usage usage)
    : vertexSize_(vertexSize), layout_(std::move(layout)), usage_(usage) {}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool isNew = !IsUploaded();
    const GLenum usage = usage_ == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;

    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    if (isNew) {
        DescribeLayout();
    }
}

void Geometry::DescribeLayout() const {
    for (GLuint location = 0; location < layout_.size(); ++location) {
        const Attribute& attribute = layout_[location];
        const GLenum type = attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
        const GLboolean normalised = attribute.type == Attribute::Type::UnitByte ? GL_TRUE : GL_FALSE;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, type, normalised, static_cast<GLsizei>(vertexSize_),
                              AsOffset(attribute.offset));
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0) {
        return;
    }
    glBindVertexArray(vertexArray_.Get());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsOffset(firstIndex * sizeof(std::uint32_t)));
    HandOverNowAndThen(indexCount);
}

}  // namespace Engine::Gpu
