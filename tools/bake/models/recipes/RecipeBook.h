#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Workbench.h"
#include "bake/models/recipes/Solid.h"

namespace Bake {

/// One file of recipes, with the palette and the shared recipes behind it. docs/content.md describes the format.
/// Recipes are right-handed: y is up, a model faces +z, and +x is its left.
class RecipeBook {
public:
    RecipeBook(Workbench& bench, const std::string& file);

    /// The file's top-level map: its recipes and its settings.
    const Value& File() const { return file_; }

    /// The solids of a recipe, in the space that `placement` leads to.
    std::vector<Solid> Read(const Value& recipe, const glm::mat4& placement = glm::mat4(1)) const;

private:
    /// What a recipe inherits from the one that uses it.
    struct Context {
        glm::mat4 placement;
        std::map<std::string, glm::vec3> colors;
        int depth = 0;
    };

    void ReadList(const Value& recipe, const Context& context, std::vector<Solid>& solids) const;
    void ReadUse(const Value& entry, const Context& context, std::vector<Solid>& solids) const;
    void ReadSolid(const Value& entry, const Context& context, std::vector<Solid>& solids) const;
    Paint ReadPaint(const Value& entry, const Context& context) const;
    void ReadDecal(const Value& entry, const Context& context, Solid& target) const;

    Finish ReadFinish(const Value& entry, const Context& context) const;
    glm::vec3 ReadColor(const Value& name, const Context& context) const;
    Context Recolored(const Context& context, const Value* renames) const;

    const Value& file_;
    const Value& palette_;
    const Value& common_;
};

}  // namespace Bake
