#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/Gpu.h"

namespace Engine::Gpu {

/// One member of a vertex. Its place in the layout is its `layout(location = N)` in the shader.
struct Attribute {
    enum class Type {
        Float,
        UnitByte,  ///< 0 to 255, read as 0 to 1.
        Byte,      ///< 0 to 255, read as a float of that value.
    };

    Type type = Type::Float;
    int components = 0;
    std::size_t offset = 0;
};

/// Indexed triangles on the GPU.
class Geometry {
public:
    /// `Stream` is for triangles that are replaced every picture.
    enum class Usage { Static, Stream };

    Geometry(std::size_t vertexSize, std::vector<Attribute> layout, Usage usage);

    /// False before the first upload, and again when the context has changed.
    bool IsUploaded() const { return vertexArray_.Exists(); }

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Draws with the shader in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount);

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void DescribeLayout() const;

    std::size_t vertexSize_;
    std::vector<Attribute> layout_;
    Usage usage_;
    Name vertexArray_{Name::Kind::VertexArray};
    Name vertices_{Name::Kind::Buffer};
    Name indices_{Name::Kind::Buffer};
};

}  // namespace Engine::Gpu
