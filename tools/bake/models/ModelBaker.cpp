/*
 * Turns the YAML files of three model folders into bake jobs, and checks baked parts by loading
 * them. The planning step pairs each file with the function for its folder. A prop file becomes
 * one .glb per recipe, with an icon if the file asks for one, while a rig file becomes one .glb
 * per rig document. A part that does not load is reported as a content error at the asset's
 * source.
 */
#include "bake/models/ModelBaker.h"

#include <algorithm>

#include "bake/documents/Composer.h"
#include "bake/models/ChickenSet.h"
#include "bake/models/Gltf.h"
#include "bake/models/Portrait.h"
#include "bake/models/recipes/Mesher.h"
#include "bake/models/recipes/RecipeBook.h"
#include "bake/models/recipes/Vectors.h"
#include "engine/asset/Assets.h"
#include "engine/core/Log.h"

namespace Bake {
namespace {

/// Props are larger than chickens, and full shade would make their creases look dirty.
constexpr float kPropShade = 0.4f;

/// The keys of a file of props that are no recipes. A recipe whose name starts with '_' is only there to be used.
bool IsProp(const std::string& key) {
    // BakeProps walks all keys of the file, so a new setting for the whole file has to be listed
    // here, or it would be baked as a recipe.
    constexpr std::array kSettings = {"colors", "tolerance", "fine", "icon", "floating"};
    return std::ranges::count(kSettings, key) == 0 && !key.starts_with('_');
}

void BakeProps(Workbench& bench, const std::string& file) {
    const RecipeBook book(bench, file);
    const Value& settings = book.File();
    // A floating prop gets no shade from the ground and keeps its triangles below y = 0.
    const bool isPlanted = !FlagOr(settings, "floating", false);
    const Surroundings surroundings{.shade = kPropShade, .hasGround = isPlanted, .isPlanted = isPlanted};
    for (const auto& [name, recipe] : settings.AsMap()) {
        if (!IsProp(name)) {
            continue;
        }
        const std::vector<Solid> solids = book.Read(recipe);
        Gltf::Meshes meshes{.coarse = BuildMesh(solids, ReadTolerance(settings.At("tolerance")), surroundings)};
        // This must come before the icon, because framing a portrait reads the mesh's first
        // vertex.
        if (meshes.coarse.indices.empty()) {
            recipe.Fail("all of this prop is below the ground");
        }
        // Without this setting the fine mesh stays empty, and the icon below falls back to the
        // coarse one.
        if (const Value* fine = settings.Find("fine")) {
            meshes.fine = BuildMesh(solids, ReadTolerance(*fine), surroundings);
        }
        bench.Emit({"Models/" + name, ".glb", Gltf::Prop(name, meshes), recipe.Where()});

        if (const Value* view = settings.Find("icon")) {
            const Mesh& finest = meshes.fine.indices.empty() ? meshes.coarse : meshes.fine;
            bench.Emit({"Icons/" + name, ".png", RenderPortrait(finest, PortraitView::Read(*view)), recipe.Where()});
        }
    }
}

void BakeRigs(Workbench& bench, const std::string& file) {
    for (const auto& [kind, path, body] : Composer::ComposeAlone(bench, file)) {
        if (kind != "rig") {
            body.Fail(fmt::format("expected a rig, found '{}'", kind));
        }
        bench.Emit({path, ".glb", Gltf::Skeleton(Rig(body)), body.Where()});
    }
}

}  // namespace

std::vector<Job> ModelBaker::Plan(const ContentFolder& content) {
    std::vector<Job> jobs = JobPerFile(content.List("models/chickens", ".yaml"), BakeChickenSet);
    std::ranges::move(JobPerFile(content.List("models/props", ".yaml"), BakeProps), back_inserter(jobs));
    std::ranges::move(JobPerFile(content.List("models/rigs", ".yaml"), BakeRigs), back_inserter(jobs));
    return jobs;
}

// Documents bring the props and rigs that they name into the check; only the tables name the parts.
void ModelBaker::Check(const ContentFolder& /*content*/, const Catalogue& catalogue) {
    for (const auto& [path, asset] : catalogue) {
        try {
            if (path.starts_with("Parts/")) {
                Engine::Assets::LoadAny(path);
            }
        } catch (const std::exception& error) {
            // Wraps the loader's error so that it names the content to mend rather than only the
            // baked path.
            throw ContentError(asset.source, Engine::Log::Describe(error));
        }
    }
}

}  // namespace Bake
