/*
 * Holds a shader, a blend mode and named parameters for drawing, and reads them from data by their
 * names.
 */
#include "engine/render/Material.h"

namespace Engine {

static EnumTable<Material::Shader> EnumNames(Material::Shader /*shader*/) {
    using enum Material::Shader;
    return {{"toon", Toon}, {"unlit", Unlit}, {"rim", Rim}};
}

namespace Gpu {

static EnumTable<Blend> EnumNames(Blend /*blend*/) {
    return {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}};
}

}  // namespace Gpu

Ref<Material> Material::Plain() {
    // One object serves every caller, so setting a parameter on it would change the plain look
    // everywhere.
    static const Ref<Material> plain = MakeRef<Material>();
    return plain;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    // A missing name gives the fallback and adds no entry.
    const auto found = numbers_.find(name);
    return found != numbers_.end() ? found->second : fallback;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = colors_.find(name);
    return found != colors_.end() ? found->second : fallback;
}

void Material::Describe(Fields& fields) {
    fields("shader", shader);
    fields("blend", blend);
    fields("numbers", numbers_);
    fields("colors", colors_);
}

}  // namespace Engine
