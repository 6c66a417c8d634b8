/*
 * Turns each folder of SVG files into one atlas image and a sprite entry for each drawing that
 * says where it lies. Plan makes a job for each folder that directly holds drawings. In a job,
 * BakeAtlas draws all files first, since Pack needs their sizes, and pastes and emits only once
 * Pack has set the positions and the height. Attributes and the "size" of an entry are in units,
 * while pictures and positions are in pixels.
 */
#include "bake/sprites/SpriteBaker.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/sprites/Picture.h"

namespace Bake {
namespace {

constexpr int kPixelsPerUnit = 2;
constexpr int kAtlasWidth = 2048;
constexpr int kMostAtlasHeight = 4096;
/// Keeps neighbours apart down to the fourth mipmap.
constexpr int kMargin = 8;
/// Every atlas comes a second time at half the size, for small windows.
constexpr const char* kHalfSuffix = "-half";

using Border = std::array<float, 4>;

struct Drawing {
    std::string file;
    Picture picture;
    Border border{};
    std::optional<std::string> alias;
    // The top left corner of the picture itself, inside its margin. Pack sets it.
    int x = 0;
    int y = 0;
};

// A plain text search for the first `name="` in the file, so the attribute must be written with
// double quotes and no space around the equals sign.
std::optional<std::string> AttributeOf(const std::string& svg, std::string_view attribute) {
    const std::string opening = fmt::format("{}=\"", attribute);
    const size_t at = svg.find(opening);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const size_t start = at + opening.size();
    return svg.substr(start, svg.find('"', start) - start);
}

/// The numbers in an attribute of the drawing; none when it has no such attribute.
std::vector<float> NumbersOf(const std::string& svg, std::string_view attribute, size_t count) {
    const std::optional<std::string> value = AttributeOf(svg, attribute);
    if (!value) {
        return {};
    }
    std::istringstream text(*value);
    // Reading stops at the first piece that is not a number, so "4 4 x 4" yields two numbers and
    // fails the count.
    const std::vector<float> numbers{std::istream_iterator<float>(text), {}};
    // The count is compared first, because the minimum of an empty list is undefined.
    if (numbers.size() != count || std::ranges::min(numbers) < 0) {
        throw std::runtime_error(fmt::format("expected {} lengths in {}", count, attribute));
    }
    return numbers;
}

Border ReadBorder(const std::string& svg, const Picture& picture) {
    Border border{};
    // Without the attribute nothing is copied and the border stays 0.
    std::ranges::copy(NumbersOf(svg, "data-slice", border.size()), border.begin());
    // Runs once or not at all. If both attributes are present, data-sides wins: a width of 6 gives
    // {6, 0, 6, 0}.
    for (const float side : NumbersOf(svg, "data-sides", 1)) {
        border = {side, 0, side, 0};
    }
    const auto [left, top, right, bottom] = border;
    // At least one pixel must remain between the slices. With a picture 40 pixels wide, 10 and 10
    // units take all 40 and are refused; 9 and 10 take 38 and pass.
    if ((left + right) * kPixelsPerUnit >= picture.width || (top + bottom) * kPixelsPerUnit >= picture.height) {
        throw std::runtime_error("the slices leave no middle to stretch");
    }
    return border;
}

Drawing Draw(Workbench& bench, const std::string& file) {
    const std::string& svg = bench.ReadText(file);
    try {
        Drawing drawing{file, Picture::FromSvg(svg, kPixelsPerUnit)};
        drawing.border = ReadBorder(svg, drawing.picture);
        drawing.alias = AttributeOf(svg, "data-alias");
        return drawing;
    } catch (const std::runtime_error& error) {
        // The functions above do not know the file, so its location is added here.
        throw ContentError(Location(file), error.what());
    }
}

/// The room that a picture takes along one axis. Whole margins keep every picture on the mipmaps' pixel grid.
int Footprint(int pixels) {
    // 50 pixels are rounded up to 56, and a margin of 8 on both sides makes 72.
    return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

/// Puts the drawings on shelves, the tallest first, and returns the height of the atlas.
int Pack(std::vector<Drawing>& drawings) {
    // The first drawing on a shelf is its tallest, so its footprint has room for the rest. The
    // stable sort keeps drawings of equal height in the order in which they were listed.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing& drawing) { return drawing.picture.height; });
    // Starting at the right edge makes the first drawing open the first shelf. Without drawings
    // the height is 0.
    int x = kAtlasWidth;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (Drawing& drawing : drawings) {
        const int width = Footprint(drawing.picture.width);
        // After two footprints of 1000, one of 72 would end at 2072, past 2048, and so starts a
        // new shelf.
        if (x + width > kAtlasWidth) {
            x = 0;
            shelfTop = shelfBottom;
            shelfBottom += Footprint(drawing.picture.height);
        }
        // A new shelf does not help a drawing that is too wide by itself, so the width is tested
        // as well as the height.
        if (width > kAtlasWidth || shelfBottom > kMostAtlasHeight) {
            throw ContentError(Location(drawing.file),
                               "no room in its folder's atlas: shrink it, or start a new folder");
        }
        drawing.x = x + kMargin;
        drawing.y = shelfTop + kMargin;
        x += width;
    }
    return shelfBottom;
}

Asset ToSprite(const Drawing& drawing, const std::string& atlasPath) {
    const Picture& picture = drawing.picture;
    // "corner" and "pixels" refer to the full atlas, for the half one too. The division is done in
    // float, so that 25 pixels become 12.5 units.
    const nlohmann::json entry{
        {"atlas", atlasPath},
        {"halfAtlas", atlasPath + kHalfSuffix},
        {"corner", {drawing.x, drawing.y}},
        {"pixels", {picture.width, picture.height}},
        {"size", {picture.width / float{kPixelsPerUnit}, picture.height / float{kPixelsPerUnit}}},
        {"border", drawing.border},
    };
    // The folder is not part of the path, so file names have to differ across folders as well.
    Asset sprite{.path = "Sprites/" + std::filesystem::path(drawing.file).stem().string(),
                 .extension = ".sprite",
                 .source = Location(drawing.file)};
    nlohmann::json::to_msgpack(entry, sprite.bytes);
    return sprite;
}

std::string FolderOf(const std::string& file) {
    return std::filesystem::path(file).parent_path().string();
}

void BakeAtlas(Workbench& bench, const std::string& folder) {
    std::vector<Drawing> drawings;
    for (const std::string& file : bench.List(folder, ".svg")) {
        // Drawings in a subfolder belong to that folder's own atlas.
        if (FolderOf(file) == folder) {
            drawings.push_back(Draw(bench, file));
        }
    }

    // A folder "a/b" gives "Sprites/a-b".
    std::string atlasPath = folder;
    std::ranges::replace(atlasPath, '/', '-');
    atlasPath.insert(0, "Sprites/");

    // Pack also reorders the drawings and fills in the x and y that Paste and ToSprite read.
    Picture atlas(kAtlasWidth, Pack(drawings));
    for (const Drawing& drawing : drawings) {
        atlas.Paste(drawing.picture, drawing.x, drawing.y, kMargin);
        bench.Emit(ToSprite(drawing, atlasPath));
        if (drawing.alias) {
            // The same entry under a second path. Both show the same pixels, so the drawing is
            // pasted only once.
            Asset twin = ToSprite(drawing, atlasPath);
            twin.path = *drawing.alias;
            twin.references = {atlasPath};
            bench.Emit(std::move(twin));
        }
    }
    bench.Emit({.path = atlasPath, .extension = ".png", .bytes = atlas.ToPng(), .source = Location(folder)});
    // Halving loses no row or column, because the width and all shelf heights are multiples of 8.
    bench.Emit({.path = atlasPath + kHalfSuffix,
                .extension = ".png",
                .bytes = atlas.Halved().ToPng(),
                .source = Location(folder)});
}

}  // namespace

std::vector<Job> SpriteBaker::Plan(const ContentFolder& content) {
    // The set leaves one entry for each folder, in sorted order.
    std::set<std::string> folders;
    for (const std::string& file : content.List("sprites", ".svg")) {
        folders.insert(FolderOf(file));
    }
    return JobPerFile({folders.begin(), folders.end()}, BakeAtlas);
}

}  // namespace Bake
