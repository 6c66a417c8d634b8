#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.h"

namespace Engine {

/// Reads a binary glTF file as a template with its bones, meshes and clips; docs/rendering.md has the conventions.
/// Throws when the file is damaged or uses what the game cannot show.
Ref<Template> LoadModel(std::string_view path, const std::string& bytes);

}  // namespace Engine
