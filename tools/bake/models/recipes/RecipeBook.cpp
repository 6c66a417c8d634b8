/*
 * Reads recipes, which are lists of YAML entries, into solids with their finish, paints and
 * decals. A context passes down through the entries with the placement, the renamed colours and
 * the depth of nested recipes. Solids are appended to one shared list, and a paint or decal
 * changes the last solid in it, so the order of entries matters. Colours are looked up among the
 * renamed ones first and then in the palette, and nested recipes in the common file first and then
 * in the book's own.
 */
#include "bake/models/recipes/RecipeBook.h"

#include <algorithm>

#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/transform.hpp>

#include "bake/models/recipes/Vectors.h"
#include "bake/models/shapes/Curves.h"
#include "engine/core/Math.h"

namespace Bake {
namespace {

using glm::mat4;
using glm::vec2;
using glm::vec3;

constexpr float kDefaultRound = 0.03f;
constexpr float kDefaultStrokeRadius = 0.018f;
// Limits how deeply recipes may use one another, which is how endless loops are found.
constexpr int kDeepestUse = 16;

template <class Vector>
Vector ReadPositive(const Value& value) {
    const auto vector = ReadVector<Vector>(value);
    // The smallest component speaks for all, so each of them has to be above 0.
    if (glm::compMin(vector) <= 0) {
        value.Fail("expected more than 0");
    }
    return vector;
}

float PositiveOr(const Value& entry, std::string_view key, float fallback) {
    const Value* member = entry.Find(key);
    // The fallback is not checked, so callers can pass 0 to mean that the key is absent.
    return member ? ReadPositive<glm::vec1>(*member).x : fallback;
}

int CountOr(const Value& entry, std::string_view key, int fallback) {
    const Value* member = entry.Find(key);
    // The comparison is there to run the check: ReadPositive fails at 0 or below, so the fallback
    // is used only when the key is missing.
    return member && ReadPositive<glm::vec1>(*member).x > 0 ? member->AsInt() : fallback;
}

/// Size, turn and position; then a row of copies, copies around y, and the mirror image of them all.
std::vector<mat4> ReadPlacements(const Value& entry) {
    const vec3 size = entry.Find("size") ? ReadPositive<vec3>(entry.At("size")) : vec3(1);
    // The size acts before the turn, so it stretches the shape along its own axes.
    const mat4 pose = Turn(VectorOr(entry, "turn", vec3(0))) * glm::scale(size);
    const vec3 at = VectorOr(entry, "at", vec3(0));
    const vec3 step = VectorOr(entry, "step", vec3(0));
    const int around = CountOr(entry, "around", 1);

    std::vector<mat4> placements;
    // A row of 2 with 4 around and a mirror gives 16 placements, at yaws of 0, 90, 180 and 270
    // degrees. The first is the plain copy, on which ReadPaint relies.
    for (int copy = 0; copy < CountOr(entry, "row", 1); ++copy) {
        for (int turn = 0; turn < around; ++turn) {
            const float yaw = 360 * static_cast<float>(turn) / static_cast<float>(around);
            // Read from right to left: the posed shape is moved to its place in the row, and that
            // place is then swung around the y axis.
            placements.push_back(Turn({0, yaw, 0}) * glm::translate(at + step * static_cast<float>(copy)) * pose);
            if (FlagOr(entry, "mirror", false)) {
                placements.push_back(kMirror * placements.back());
            }
        }
    }
    return placements;
}

std::vector<float> ReadRadii(const Value& value) {
    std::vector<float> radii;
    // A single number counts as a list of one. An empty list is passed on as a value itself, so
    // the loop still runs once and a strip can rely on a first radius.
    for (const Value& radius : value.IsList() && !value.AsList().empty() ? value.AsList() : Value::List{value}) {
        radii.push_back(ReadPositive<glm::vec1>(radius).x);
    }
    return radii;
}

std::vector<vec2> ReadOutline(const Value& value) {
    std::vector<vec2> corners = ReadPoints<vec2>(value, 3);
    // An outline may repeat its first corner to close itself; the copy is dropped, so a square
    // given as 5 points has 4 corners.
    if (corners.front() == corners.back()) {
        corners.pop_back();
    }
    // Also catches corners on one line, and outlines with only two corners left after the step
    // above.
    if (Curves::SignedArea(corners) == 0) {
        value.Fail("the outline encloses no area");
    }
    return corners;
}

ShapePtr ReadShape(const Value& entry) {
    const float round = PositiveOr(entry, "round", kDefaultRound);
    // The first of these keys that is found decides the shape, and any other shape key in the
    // entry goes unread.
    if (const Value* radii = entry.Find("ball")) {
        return Shapes::Ball(ReadPositive<vec3>(*radii));
    }
    if (const Value* halfSizes = entry.Find("box")) {
        return Shapes::Box(ReadPositive<vec3>(*halfSizes), round);
    }
    if (const Value* ring = entry.Find("ring")) {
        const auto radii = ReadPositive<vec2>(*ring);
        return Shapes::Ring(radii.x, radii.y);
    }
    if (const Value* controls = entry.Find("tube")) {
        return Shapes::Tube(ReadPoints<vec3>(*controls, 2), ReadRadii(entry.At("r")));
    }
    if (const Value* profile = entry.Find("lathe")) {
        const vec3 teeth = VectorOr(entry, "teeth", vec3(0));
        // Without "sides" the lathe is given 0, and the first number of the teeth is cut down to a
        // whole one.
        return Shapes::Lathe(ReadPoints<vec2>(*profile, 2), round, CountOr(entry, "sides", 0),
                             {static_cast<int>(teeth.x), teeth.y, teeth.z});
    }
    if (const Value* outline = entry.Find("slab")) {
        // Either key may be missing and is then passed as 0, but not both.
        if (!entry.Find("thick") && !entry.Find("puff")) {
            entry.Fail("a slab needs 'thick' or 'puff'");
        }
        return Shapes::Slab(ReadOutline(*outline), round, PositiveOr(entry, "thick", 0), PositiveOr(entry, "puff", 0));
    }
    if (const Value* halfSizes = entry.Find("lawn")) {
        return Shapes::Lawn(ReadPositive<vec2>(*halfSizes), ReadPositive<glm::vec1>(entry.At("patch")).x);
    }
    if (const Value* controls = entry.Find("strip")) {
        return Shapes::Strip(ReadPoints<vec3>(*controls, 2), ReadRadii(entry.At("r")).front());
    }
    entry.Fail("expected a ball, box, ring, tube, lathe, slab, lawn, strip, paint, spot, stroke, badge or use");
}

Solid& Previous(std::vector<Solid>& solids, const Value& entry) {
    if (solids.empty()) {
        entry.Fail("there is no solid before this to draw on");
    }
    // The list is shared with nested recipes, so after a "use" or a row this is the last copy
    // made. The reference holds only until another solid is added.
    return solids.back();
}

}  // namespace

RecipeBook::RecipeBook(Workbench& bench, const std::string& file)
    : file_(bench.ReadYaml(file)),
      palette_(bench.ReadYaml("models/palette.yaml")),
      common_(bench.ReadYaml("models/common.yaml")) {}

std::vector<Solid> RecipeBook::Read(const Value& recipe, const mat4& placement) const {
    std::vector<Solid> solids;
    // The file's colours are read with no renames in place, so their values come straight from the
    // palette.
    ReadList(recipe, Recolored({.placement = placement}, file_.Find("colors")), solids);
    if (solids.empty()) {
        recipe.Fail("the recipe is empty");
    }
    return solids;
}

void RecipeBook::ReadList(const Value& recipe, const Context& context, std::vector<Solid>& solids) const {
    for (const Value& entry : recipe.AsList()) {
        if (entry.Find("use")) {
            ReadUse(entry, context, solids);
        } else if (entry.Find("paint")) {
            Previous(solids, entry).paints.push_back(ReadPaint(entry, context));
        } else if (entry.Find("spot") || entry.Find("stroke") || entry.Find("badge")) {
            ReadDecal(entry, context, Previous(solids, entry));
        } else {
            ReadSolid(entry, context, solids);
        }
    }
}

void RecipeBook::ReadUse(const Value& entry, const Context& context, std::vector<Solid>& solids) const {
    entry.AllowOnly({"use", "with", "size", "turn", "at", "row", "step", "around", "mirror"});
    const std::string& name = entry.At("use").AsText();
    // A recipe in the common file wins over one of the same name in this file.
    const Value* recipe = common_.Find(name) ? common_.Find(name) : file_.Find(name);
    if (!recipe) {
        entry.Fail(fmt::format("there is no recipe '{}' here or in models/common.yaml", name));
    }
    // Stops recipes that use themselves, directly or through others, before the recursion runs
    // away.
    if (context.depth > kDeepestUse) {
        entry.Fail(fmt::format("the recipe '{}' uses itself", name));
    }

    // Renames are handed down to all recipes nested inside, and a deeper "with" can replace them.
    Context inner = Recolored(context, entry.Find("with"));
    ++inner.depth;
    for (const mat4& placement : ReadPlacements(entry)) {
        // Starts from the outer placement each time; building on the inner one would pile up the
        // copies' movements.
        inner.placement = context.placement * placement;
        ReadList(*recipe, inner, solids);
    }
}

void RecipeBook::ReadSolid(const Value& entry, const Context& context, std::vector<Solid>& solids) const {
    entry.AllowOnly({"ball",   "box",    "ring",  "tube",  "lathe", "slab",    "lawn",   "strip", "r",   "round",
                     "sides",  "teeth",  "thick", "puff",  "patch", "size",    "turn",   "at",    "row", "step",
                     "around", "mirror", "color", "gloss", "glow",  "outline", "detail", "bone"});
    const Value* bone = entry.Find("bone");
    if (bone && bone->AsText() != "leg") {
        bone->Fail("the only bone that a solid can name is 'leg'");
    }
    // The shape is built once, and all copies share it through the pointer with a placement of
    // their own.
    const ShapePtr shape = ReadShape(entry);
    for (const mat4& placement : ReadPlacements(entry)) {
        solids.push_back({.shape = PlacedShape(shape, context.placement * placement),
                          .finish = ReadFinish(entry, context),
                          .detail = PositiveOr(entry, "detail", 1),
                          .isLeg = bone != nullptr});
    }
}

Paint RecipeBook::ReadPaint(const Value& entry, const Context& context) const {
    constexpr float kVast = 100;

    entry.AllowOnly({"paint", "above", "ball", "box", "round", "size", "turn", "at", "soft"});
    const vec3 color = ReadColor(entry.At("paint"), context);
    const float soft = PositiveOr(entry, "soft", 0);
    // The keys allowed above leave out rows, circles and mirrors, so there is just one placement
    // to take.
    const mat4 placement = context.placement * ReadPlacements(entry).front();
    if (const Value* height = entry.Find("above")) {
        // A vast box stands in for all that lies above a plane. Its half height is 100, so for
        // "above: 0.5" its centre goes to 100.5 and its lower face to 0.5.
        const mat4 onThePlane = placement * glm::translate(vec3(0, height->AsFloat() + kVast, 0));
        return {color, PlacedShape(Shapes::Box(vec3(kVast), kDefaultRound), onThePlane), soft};
    }
    return {color, PlacedShape(ReadShape(entry), placement), soft};
}

void RecipeBook::ReadDecal(const Value& entry, const Context& context, Solid& target) const {
    entry.AllowOnly(
        {"spot", "stroke", "badge", "r", "aim", "shift", "lid", "layer", "mirror", "color", "gloss", "glow"});
    Decal decal{.layer = CountOr(entry, "layer", 1), .finish = ReadFinish(entry, context)};
    // Set after the finish is read, because its default may ask for an outline.
    decal.finish.outline = false;
    if (const Value* stroke = entry.Find("stroke")) {
        // A stroke has one radius for both directions, while a spot gives two.
        decal.radii = vec2(PositiveOr(entry, "r", kDefaultStrokeRadius));
        for (const vec2& point : ReadPoints<vec2>(*stroke, 2)) {
            decal.stroke.emplace_back(point, 0);
        }
    } else if (const Value* outline = entry.Find("badge")) {
        decal.badge = ReadOutline(*outline);
    } else {
        decal.radii = ReadPositive<vec2>(entry.At("spot"));
    }
    if (const Value* lid = entry.Find("lid")) {
        decal.lid = ReadVector<vec2>(*lid);
    }

    mat4 atTarget = context.placement;
    // Keeps the turn and size of the recipe but moves the origin to the solid's, so aiming starts
    // from the solid's own middle.
    atTarget[3] = glm::vec4(target.shape.Origin(), 1);
    const vec2 aim = VectorOr(entry, "aim", vec2(0));
    const mat4 shift = glm::translate(vec3(VectorOr(entry, "shift", vec2(0)), 0));
    const auto add = [&](const mat4& direction) {
        // The shift acts before the direction, so it slides the decal within its own plane rather
        // than along the model's axes. The decal is copied into the list, which lets the next call
        // reuse it with another frame.
        decal.frame = atTarget * direction * shift;
        target.decals.push_back(decal);
    };
    // The aim gives the angle about y first and the one about x second, hence the changed order.
    add(Turn({-aim.y, aim.x, 0}));

    // A glint sits on the same side of both eyes.
    const Value* mirror = entry.Find("mirror");
    // With "aim" only the sideways angle is reversed: 30 and 10 gives a second decal at -30 and
    // 10, with its shift unreflected. A plain true reflects the whole decal, shift included.
    if (mirror && mirror->IsText() && mirror->AsText() == "aim") {
        add(Turn({-aim.y, -aim.x, 0}));
    } else if (mirror && mirror->AsBool()) {
        add(kMirror * Turn({-aim.y, aim.x, 0}));
    }
}

Finish RecipeBook::ReadFinish(const Value& entry, const Context& context) const {
    const Value& color = entry.At("color");
    // Exactly two are required because the loop below takes one list element for each end; a
    // single colour fills both.
    if (color.IsList() && color.AsList().size() != 2) {
        color.Fail("expected a colour or a pair of colours");
    }
    Finish finish;
    for (size_t end = 0; end < finish.colors.size(); ++end) {
        finish.colors[end] = ReadColor(color.IsList() ? color.AsList()[end] : color, context);
    }
    finish.gloss = NumberOr(entry, "gloss", finish.gloss);
    finish.glow = NumberOr(entry, "glow", finish.glow);
    finish.outline = FlagOr(entry, "outline", finish.outline);
    return finish;
}

vec3 RecipeBook::ReadColor(const Value& name, const Context& context) const {
    // Renamed colours come first, so a recipe can give a palette name another meaning.
    if (const auto renamed = context.colors.find(name.AsText()); renamed != context.colors.end()) {
        return renamed->second;
    }
    const Value* code = palette_.Find(name.AsText());
    if (!code) {
        name.Fail(fmt::format("there is no colour '{}' in models/palette.yaml", name.AsText()));
    }
    const std::optional<Engine::Color> color = Engine::Color::Parse(code->AsText());
    if (!color) {
        code->Fail("expected a colour, #RRGGBB");
    }
    // The alpha is dropped on the way to three components.
    return color->ToVec4();
}

RecipeBook::Context RecipeBook::Recolored(const Context& context, const Value* renames) const {
    Context recolored = context;
    if (renames) {
        for (const auto& [name, color] : renames->AsMap()) {
            // Values are looked up in the old context, not the one being filled, so the order of
            // renames does not matter and two colours can trade names.
            recolored.colors[name] = ReadColor(color, context);
        }
    }
    return recolored;
}

}  // namespace Bake
