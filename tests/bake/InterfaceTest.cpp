/*
 * Bakes small SVG drawings and a font setting, then checks the sprites that the engine loads or
 * the mistake that the bake reports. Both bakers are registered for every test, and each has work
 * only where a test writes files for it.
 */
#include "BakeFixture.h"
#include "bake/font/FontBaker.h"
#include "bake/sprites/SpriteBaker.h"
#include "engine/render/Sprite.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InterfaceBaking : public Testing::BakeFixture {
protected:
    InterfaceBaking() {
        bakers.push_back(std::make_unique<Bake::SpriteBaker>());
        bakers.push_back(std::make_unique<Bake::FontBaker>());
    }

    // The attributes go into the tag as they are, so a test can also leave out the size or break
    // the XML.
    void Draw(const std::string& name, std::string_view attributes) const {
        Write("sprites/kit/" + name + ".svg",
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}/>)", attributes));
    }
};

TEST_F(InterfaceBaking, SpritesShareAnAtlasAndKeepTheirSlices) {
    Draw("panel", R"(width="100" height="60" data-slice="1 2 3 4")");
    Draw("pill", R"(width="40" height="20" data-sides="10")");
    ASSERT_THAT(RunBake().errors, IsEmpty());

    const Runtime runtime({.assets = Out()});
    const auto panel = Assets::Require<Sprite>("Sprites/panel");
    const auto pill = Assets::Require<Sprite>("Sprites/pill");
    EXPECT_EQ(panel->texture, pill->texture);
    // Side by side in the shared texture with a gap between them, so neither sprite can pick up
    // the other's pixels.
    EXPECT_LT(panel->uv.max.x, pill->uv.min.x);
    EXPECT_EQ(panel->size, Vec2(100, 60));
    // The lengths 1 2 3 4 come back as 1, 4, 3, 2. The x and z of a border are its two sides, as
    // the pill shows, whose sides of 10 fill just these.
    EXPECT_EQ(panel->border, Vec4(1, 4, 3, 2));
    EXPECT_EQ(pill->border, Vec4(10, 0, 10, 0));
}

// Two sides of 20 use up the whole width of 40, so nothing is left to stretch.
TEST_F(InterfaceBaking, ABadDrawingStopsTheBake) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(width="40" height="20" data-sides="20")", "no middle"},
        {R"(width="40" height="20" data-slice="1 2")", "expected 4 lengths"},
        {R"(width="2000" height="20")", "no room"},
        {"", "expected a width and a height"},
        {"<", "XML"},
    };
    for (const auto& [attributes, reason] : cases) {
        Draw("bad", attributes);
        EXPECT_THAT(RunBake().errors, ElementsAre(AllOf(HasSubstr("sprites/kit/bad.svg"), HasSubstr(reason))));
    }
}

TEST_F(InterfaceBaking, ACharacterThatTheFontLacksStopsTheBake) {
    Write("font.yaml",
          "file: /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc\nfamily: Noto Sans CJK SC\nranges: [9E21-9E21]");
    Write("tables/words.json", "[\"鸡\",\n\"鸭\"]");
    EXPECT_THAT(RunBake().errors, ElementsAre(HasSubstr("tables/words.json:2: the font lacks '鸭'")));
}

}  // namespace
