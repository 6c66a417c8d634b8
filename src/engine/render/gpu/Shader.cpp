/*
 * Builds a GLSL program from source strings and writes its uniforms. Use links the program when
 * none exists and then makes it current. A Set call asks Locate for the location and writes to the
 * current program, so Use must come first. Link empties the cache that Locate fills, because
 * locations belong to one linked program.
 */
#include "engine/render/gpu/Shader.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine::Gpu {
namespace {

// GLSL ES wants the version on the first line, so this goes in before the prelude.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
using InfoLog = std::array<char, 2048>;

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, const std::string& prelude, const std::string& source) {
    // The newline keeps a prelude without a final line break from running into the source.
    const std::array pieces{kHeader, prelude.c_str(), "\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);

    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks the shader here; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource, std::string prelude)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      prelude_(std::move(prelude)) {}

void Shader::Use() {
    if (!program_.Exists()) {
        Link();
    }
    glUseProgram(program_.Get());
}

void Shader::Link() {
    locations_.clear();
    const GLuint program = program_.Get();
    const std::string vertexLog = AttachStage(program, GL_VERTEX_SHADER, prelude_, vertexSource_);
    const std::string fragmentLog = AttachStage(program, GL_FRAGMENT_SHADER, prelude_, fragmentSource_);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail too, so this one check covers both
    // compilations.
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        // The log is read before this, as it goes with the program. With no program left, the next
        // Use links again.
        program_.Release();
        throw std::runtime_error(fmt::format("shader {}: {}{}{}", name_, vertexLog, fragmentLog, log.data()));
    }
}

// Absent names are cached as -1, which glUniform calls ignore. The string copy gives GL its
// terminating null and is made only on a miss.
int Shader::Locate(std::string_view uniform) {
    auto found = locations_.find(uniform);
    if (found == locations_.end()) {
        const std::string name(uniform);
        found = locations_.emplace(name, glGetUniformLocation(program_.Get(), name.c_str())).first;
    }
    return found->second;
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Shader::Set(std::string_view uniform, const Vec2& value) {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, const Vec3& value) {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Shader::Set(std::string_view uniform, const Vec4& value) {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, const Color& value) {
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    Set(uniform, std::span(&value, 1));
}

// The plain name of an array gives the location of its first element, so N matrices fill elements
// 0 to N - 1.
void Shader::Set(std::string_view uniform, std::span<const Mat4> values) {
    glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

}  // namespace Engine::Gpu
