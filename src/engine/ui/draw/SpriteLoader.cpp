#include "engine/ui/draw/SpriteLoader.h"

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/layout/Insets.h"

namespace Engine {
namespace {

/// Up to this width a half-size atlas still has more pixels than the screen shows of it.
constexpr int kWidestForHalfAtlas = 720;

/// Stays packed until it is drawn, and then lives on the GPU alone.
class PngTexture final : public Texture {
public:
    PngTexture(Vec2i size, std::vector<std::uint8_t> file) : Texture(size.x, size.y), file_(std::move(file)) {}

    Ref<Texture> half;  ///< The same picture at half the size, if there is one.

    void Bind(int unit) override {
        if (half && Screen::Width() <= kWidestForHalfAtlas) {
            half->Bind(unit);
            return;
        }
        if (!decoded_ || !decoded_->IsOnGpu()) {
            decoded_ = MakeRef<Texture>(Bitmap::FromPng(file_));
        }
        decoded_->Bind(unit);
        decoded_->DropPixels();
    }

private:
    std::vector<std::uint8_t> file_;
    Ref<Texture> decoded_;
};

struct AtlasEntry {
    Ref<Sprite> atlas;
    Ref<Sprite> halfAtlas;
    Vec2 corner;  ///< In pixels from the top left of the atlas.
    Vec2 pixels;
    Vec2 size;
    Insets border;

    void Describe(Fields& fields) {
        fields.Required("atlas", atlas);
        fields.Required("halfAtlas", halfAtlas);
        fields.Required("corner", corner);
        fields.Required("pixels", pixels);
        fields.Required("size", size);
        fields("border", border);
    }
};

Ref<Asset> LoadPicture(std::string_view /*path*/, const std::string& bytes) {
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    Vec2i size;
    if (stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y, nullptr) == 0) {
        throw std::runtime_error("not a picture");
    }
    const auto sprite = MakeRef<Sprite>();
    sprite->texture = MakeRef<PngTexture>(size, std::move(file));
    sprite->size = size;
    return sprite;
}

Ref<Asset> LoadAtlasEntry(std::string_view /*path*/, const std::string& bytes) {
    const Json document = Json::from_msgpack(bytes);
    const auto entry = FieldValue(document, Assets::Links()).As<AtlasEntry>();
    entry.atlas->texture.As<PngTexture>()->half = entry.halfAtlas->texture;

    const auto sprite = MakeRef<Sprite>();
    sprite->texture = entry.atlas->texture;
    sprite->uv = {(entry.corner + Vec2(0, entry.pixels.y)) / entry.atlas->size,
                  (entry.corner + Vec2(entry.pixels.x, 0)) / entry.atlas->size};
    sprite->size = entry.size;
    sprite->border = {entry.border.left, entry.border.bottom, entry.border.right, entry.border.top};
    return sprite;
}

}  // namespace

void RegisterSpriteLoaders() {
    Assets::RegisterLoader(".png", LoadPicture);
    Assets::RegisterLoader(".sprite", LoadAtlasEntry);
}

}  // namespace Engine
