#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

namespace Engine {
namespace {

constexpr int kFieldSize = 56;  ///< The font size of the distance fields, in pixels.
constexpr int kFieldSpread =
    static_cast<int>(Font::kReach * kFieldSize + 0.5f);  // NOLINT: std::lround is not constexpr
constexpr int kAtlasSize = 2048;
constexpr int kGap = 1;

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    /// The distance field of a character, or null for a blank. It lasts until the next call.
    FT_GlyphSlot Render(char32_t character) const {
        // A field made from the filled bitmap is much faster than one from the outline, and copes with overlaps.
        const bool rendered = FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0 &&
                              face->glyph->bitmap.rows > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0;
        return rendered ? face->glyph : nullptr;
    }

    std::string file;  ///< FreeType reads from it for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(std::string file)
    : face_(std::make_unique<Face>()), atlas_(MakeRef<Texture>(kAtlasSize, kAtlasSize, Texture::Format::Red)) {
    face_->file = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Memory_Face(face_->library, bytes, std::ssize(face_->file), 0, &face_->face) != 0 ||
        FT_Set_Pixel_Sizes(face_->face, 0, kFieldSize) != 0 ||
        FT_Property_Set(face_->library, "bsdf", "spread", &kFieldSpread) != 0) {
        throw std::runtime_error("the font cannot be read");
    }
}

Font::~Font() = default;

Ref<Font> Font::Default() {
    return Assets::Require<Font>("Fonts/Default");
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face_->face, character) != 0;
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / face_->face->units_per_EM;
    }
    return entry->second;
}

std::optional<Font::Glyph> Font::FindGlyph(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
        return found->second;
    }
    const FT_GlyphSlot slot = face_->Render(character);
    if (slot == nullptr) {
        return glyphs_[character];
    }

    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    const std::optional<Vec2i> corner = Reserve(size);
    if (!corner) {
        return std::nullopt;
    }
    atlas_->SetPixels({corner->x, corner->y, size.x, size.y},
                      {slot->bitmap.buffer, static_cast<size_t>(size.x * size.y)});

    // Half a pixel inside the field, so that filtering stays off the neighbours.
    const Vec2 inner = Vec2(size) - 1.0f;
    const Vec2 bottomLeft = Vec2(slot->bitmap_left, slot->bitmap_top - size.y) + 0.5f;
    const Vec2 topLeft = Vec2(*corner) + 0.5f;
    return glyphs_[character] = {
               .box = {bottomLeft / float{kFieldSize}, (bottomLeft + inner) / float{kFieldSize}},
               .uv = {(topLeft + Vec2(0, inner.y)) / float{kAtlasSize},
                      (topLeft + Vec2(inner.x, 0)) / float{kAtlasSize}},
           };
}

std::optional<Vec2i> Font::Reserve(Vec2i size) {
    if (shelfCursor_.x + size.x > kAtlasSize) {
        shelfCursor_ = {0, shelfCursor_.y + std::exchange(shelfHeight_, 0)};
    }
    if (shelfCursor_.y + size.y > kAtlasSize) {
        return std::nullopt;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y + kGap);
    return std::exchange(shelfCursor_, shelfCursor_ + Vec2i(size.x + kGap, 0));
}

float Font::FieldSlope() {
    return kAtlasSize / (2.0f * kFieldSpread);
}

void Font::ClearAtlas() {
    glyphs_.clear();
    shelfCursor_ = {0, 0};
    shelfHeight_ = 0;
}

}  // namespace Engine
