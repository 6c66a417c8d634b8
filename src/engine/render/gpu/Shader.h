#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine::Gpu {

/// A GLSL ES 3.00 program, compiled on first use. The sources leave out the version and precision lines. Attributes
/// state their `layout(location = N)`. A shader may be a static object: it is compiled again for a new context.
class Shader {
public:
    /// `prelude` is put before both sources: defines, or functions that they share.
    Shader(std::string name, std::string vertexSource, std::string fragmentSource, std::string prelude = {});

    /// Throws when the program does not compile.
    void Use();

    /// These set a uniform of the program in use; one that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Color& value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Mat4> values);

private:
    void Link();
    int Locate(std::string_view uniform);

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string prelude_;
    Name program_{Name::Kind::Program};
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace Engine::Gpu
