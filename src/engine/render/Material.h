#pragma once

#include <string>
#include <string_view>

#include "engine/asset/Assets.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// How a mesh is drawn: a shader and its named parameters (listed in docs/rendering.md). A loaded material is shared
/// by all its users, so change a `Copy`.
class Material final : public Asset {
public:
    enum class Shader { Toon, Unlit, Rim };

    /// The toon look with nothing changed.
    static Ref<Material> Plain();

    Shader shader = Shader::Toon;
    Gpu::Blend blend = Gpu::Blend::Opaque;

    Ref<Material> Copy() const { return MakeRef<Material>(*this); }
    bool IsOpaque() const { return blend == Gpu::Blend::Opaque; }

    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = {}) const;
    void SetFloat(std::string_view name, float value) { numbers_[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }

    void Describe(Fields& fields);

private:
    OrderedMap<std::string, float> numbers_;
    OrderedMap<std::string, Color> colors_;
};

}  // namespace Engine
