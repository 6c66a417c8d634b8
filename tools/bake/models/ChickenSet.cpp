/*
 * Bakes one set of chicken parts from its recipe file and from the anatomy file. It keeps two
 * skeletons: parts are modelled and skinned on the plain one, while the set's own, with its
 * sockets moved, poses the picture of the whole chicken. The sockets are therefore moved first;
 * then each slot is meshed, emitted and added to the whole, whose icon comes last.
 */
#include "bake/models/ChickenSet.h"

#include <filesystem>

#include <glm/gtx/transform.hpp>

#include "bake/documents/DocumentBaker.h"
#include "bake/models/Gltf.h"
#include "bake/models/Portrait.h"
#include "bake/models/recipes/Mesher.h"
#include "bake/models/recipes/RecipeBook.h"
#include "bake/models/recipes/Vectors.h"

namespace Bake {
namespace {

using glm::vec3;

/// How much coarser than the world's mesh the hull of its outline is. The outline is thin, so its chords barely show.
constexpr float kHullCoarseness = 2;

Rig ReadChickenRig(Workbench& bench, const Value& file) {
    const std::vector<Document> documents = Composer::ComposeAlone(bench, file.AsText());
    if (documents.size() != 1) {
        file.Fail("expected a file with one rig");
    }
    return Rig(documents.front().body);
}

Bone JointNamed(const std::string& name, const Rig& rig, const Location& where) {
    return {.name = name, .offset = rig.PositionOf(Value(name, where))};
}

class SetBaker {
public:
    // Members are initialised in the order of their declaration: `rig_` reads `anatomy_`, and
    // `ownRig_` starts as a copy of `rig_`. Reordering the fields would use them before they are
    // set.
    SetBaker(Workbench& bench, const std::string& file)
        : bench_(bench),
          set_(std::filesystem::path(file).stem()),
          book_(bench, file),
          anatomy_(bench.ReadYaml("models/anatomy.yaml")),
          rig_(ReadChickenRig(bench, anatomy_.At("rig"))),
          ownRig_(rig_) {}

    void Run() {
        anatomy_.AllowOnly({"rig", "legs", "part", "fine", "portrait", "slots"});
        book_.File().AllowOnly({"colors", "sockets", "head", "body", "wing", "tail"});
        if (const Value* sockets = book_.File().Find("sockets")) {
            BakeOwnRig(*sockets);
        }
        for (const auto& [name, slot] : anatomy_.At("slots").AsMap()) {
            BakePart(name, slot);
        }
        EmitIcon("set_" + set_, wholeChicken_, anatomy_.At("portrait"), book_.File());
    }

private:
    void BakeOwnRig(const Value& sockets) {
        sockets.AllowOnly({"head", "wing", "tail"});
        for (const auto& [slot, position] : sockets.AsMap()) {
            // Only the copy moves; `rig_` stays plain, because the parts are baked on it.
            ownRig_.Move(anatomy_.At("slots").At(slot).At("socket"), ReadVector<vec3>(position));
        }
        bench_.Emit({"Rigs/" + set_, ".glb", Gltf::Skeleton(ownRig_), sockets.Where()});
    }

    void BakePart(const std::string& slotName, const Value& slot) {
        slot.AllowOnly({"socket", "bone", "pair", "triangles", "neighbour", "icon", "pose"});
        const Value& recipe = book_.File().At(slotName);

        // A part is modelled around its socket, and baked where it sits on the plain skeleton.
        const std::vector<Solid> solids = book_.Read(recipe, glm::translate(rig_.PositionOf(slot.At("socket"))));
        const Gltf::Meshes meshes = BuildPart(solids, slot, recipe);
        const std::string name = set_ + '_' + slotName;
        const std::string& bone = slot.At("bone").AsText();
        const Mesh posed = Posed(meshes.fine, slot);

        // In its icon it stands alone, with nothing to shade it.
        EmitIcon(name, BuildMesh(solids, FineTolerance(), {.hasGround = false}), slot.At("icon"), recipe);
        wholeChicken_.Append(posed);
        // A pair is modelled once, as the left part, and mirrored for the right. The bone's name
        // gets an L or an R, and the slot `wing` gives parts that end in `_wing_left` and
        // `_wing_right`. Both share one icon.
        if (FlagOr(slot, "pair", false)) {
            EmitPart(name + "_left", meshes, bone + 'L', recipe);
            EmitPart(name + "_right", meshes.Transformed(kMirror), bone + 'R', recipe);
            wholeChicken_.Append(posed.Transformed(kMirror));
        } else {
            EmitPart(name, meshes, bone, recipe);
        }
    }

    float FineTolerance() const { return ReadTolerance(anatomy_.At("fine")); }

    Gltf::Meshes BuildPart(const std::vector<Solid>& solids, const Value& slot, const Value& recipe) const {
        const Value& neighbour = slot.At("neighbour");
        const Surroundings surroundings{
            .neighbours = {PlacedShape(Shapes::Ball(ReadVector<vec3>(neighbour.At("ball"))),
                                       glm::translate(ReadVector<vec3>(neighbour.At("at"))))}};

        const int budget = slot.At("triangles").AsInt();
        // The tolerance is sought with the same surroundings that the meshes are built with.
        // Without a result the budget cannot be met, and the recipe is blamed.
        const std::optional<float> tolerance = ToleranceForBudget(solids, budget, surroundings);
        if (!tolerance) {
            recipe.Fail(fmt::format("the part has too many solids to fit into {} triangles", budget));
        }
        // The order is that of the fields of Meshes: coarse, fine, hull. The budget governs the
        // coarse mesh, while the fine one takes the tolerance that all slots share.
        return {BuildMesh(solids, *tolerance, surroundings), BuildMesh(solids, FineTolerance(), surroundings),
                BuildOutlineHull(solids, *tolerance, kHullCoarseness, surroundings)};
    }

    /// The part as it stands in the set's picture: turned about its bone, and on this body's socket.
    Mesh Posed(const Mesh& mesh, const Value& slot) const {
        const glm::mat4 turn = Turn(VectorOr(slot, "pose", vec3(0)));
        const Value& bone = slot.At("bone");
        // The matrices apply from right to left: the bone goes to the origin, the part turns
        // there, then it moves to the bone's place on this body. Without a turn, and with the bone
        // at height 2 on the plain rig and 3 on this one, a vertex at height 2.5 goes to 0.5 and
        // then to 3.5.
        return mesh.Transformed(glm::translate(ownRig_.PositionOf(bone)) * turn *
                                glm::translate(-rig_.PositionOf(bone)));
    }

    void EmitPart(const std::string& name, const Gltf::Meshes& meshes, const std::string& bone, const Value& recipe) {
        const std::string& legs = anatomy_.At("legs").AsText();
        std::vector<Bone> joints;
        // This order fixes the joint numbers that vertices use: 0 is the part's own bone, 1 and 2
        // are the legs. The positions come from the plain rig, where the part was baked.
        for (const std::string& joint : {bone, legs + 'L', legs + 'R'}) {
            joints.push_back(JointNamed(joint, rig_, anatomy_.Where()));
        }
        const std::string model = "PartModels/" + name;
        bench_.Emit({model, ".glb", Gltf::SkinnedPart(name, meshes, joints), recipe.Where()});

        // This is a copy, since the anatomy's `part` is the starting point for the other parts
        // too.
        Value part = anatomy_.At("part");
        part.Set("template", Value(model, recipe.Where()));
        bench_.Emit(ToAsset({"template", "Parts/" + name, std::move(part)}));
    }

    void EmitIcon(const std::string& name, const Mesh& mesh, const Value& view, const Value& source) {
        bench_.Emit({"Icons/" + name, ".png", RenderPortrait(mesh, PortraitView::Read(view)), source.Where()});
    }

    Workbench& bench_;
    std::string set_;
    RecipeBook book_;
    const Value& anatomy_;
    Rig rig_;
    Rig ownRig_;  ///< With the sockets where this set's body has them.
    Mesh wholeChicken_;
};

}  // namespace

void BakeChickenSet(Workbench& bench, const std::string& file) {
    SetBaker(bench, file).Run();
}

}  // namespace Bake
