#include "config/Language.h"
#include "engine/ui/Widgets.h"
#include "view/ViewTest.h"
#include "view/cells/UIAttrsHelper.h"
#include "view/cells/UINumericHelper.h"
#include "view/cells/UIPartHelper.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace {

using Engine::KeysOf;
using testing::ElementsAre;

TEST(Texts, ShortNumbersAreCutNotRounded) {
    const std::pair<int, const char*> cases[] = {
        {-5, "-5"},        {9999, "9999"},    {10'000, "10K"},      {10'050, "10K"},      {12'399, "12.3K"},
        {999'999, "999K"}, {1'000'000, "1M"}, {1'050'000, "1.05M"}, {1'999'999, "1.99M"}, {1'500'000'000, "1500M"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(UITextHelper::ShortNumber(number), text);
    }
    EXPECT_EQ(UITextHelper::RemainTime(3725), "1:02:05");
    EXPECT_EQ(UITextHelper::RemainTime(360'000), "100:00:00");
}

TEST(Texts, AttributesHaveOneDecimalAndNoLeadingZero) {
    const std::tuple<int, float, const char*> cases[] = {
        {1, 120, "120"}, {2, 0.5f, ".5"},      {9, 0.35f, ".4"}, {10, 9.96f, "10"},      {1, 0, ""},
        {1, -0.04f, ""}, {3, 0.155f, "15.5%"}, {5, 0, "%"},      {7, -0.125f, "-12.5%"},
    };
    for (const auto& [id, value, text] : cases) {
        EXPECT_EQ(UIChickenTextHelper::FormatAttrValue(id, value), text) << value;
    }
}

class Cells : public ViewTest {
protected:
    static std::string TextOf(const Handle<GameObject>& cell, std::string_view key) {
        return KeysOf(*cell).Require<Engine::Text>(key)->GetText();
    }

    static std::vector<Handle<GameObject>> ShownChildren(const Handle<GameObject>& parent) {
        std::vector<Handle<GameObject>> shown = parent->Children();
        std::erase_if(shown, [](const auto& child) { return !child->IsActiveSelf(); });
        return shown;
    }

    /// It has the keys of a part cell and those of an attribute.
    Handle<GameObject> cell = Engine::Instantiate(*ReadTemplate(R"({"ReferenceCollector": {}, "children": [
        {"key": "pj", "children": [{"name": "1"}, {"name": "2", "active": false}, {"name": "3", "active": false}]},
        {"key": "lvbg"}, {"key": "icon", "Image": {}}, {"key": "lvNum", "Text": {}}, {"key": "name", "Text": {}},
        {"key": "num", "Text": {}}, {"key": "progress", "Image": {}}, {"key": "blueprogress", "Image": {}},
        {"key": "arrow"}]})"));
};

TEST_F(Cells, FinishingAnEggCostsByTheStartedMinuteShareButTheLastHalfMinuteIsFree) {
    const_cast<cfg::setup::Setup&>(GlobalConfigUtility::Setup()).IncubationCostID = 10;
    for (const auto& [seconds, diamonds] : {std::pair(29, 0), {30, 5}, {60, 10}, {61, 11}}) {
        EXPECT_EQ(UINumericHelper::GetIncubationCost(seconds), diamonds) << seconds;
    }
}

TEST_F(Cells, APartCellShowsItsPartAndExactlyOneFrameWhenUsedAgain) {
    NewHero();
    player->Player->Collections.at(901)->Level = 2;
    const Handle<GameObject> frames = KeysOf(*cell).Require("pj");

    UIPartHelper::SetPartIcon(*player, cell, 20901);
    EXPECT_EQ(TextOf(cell, "lvNum"), "3");
    EXPECT_EQ(TextOf(cell, "name"), Language::GetString(tables->TbPartmodel.Get(901).Nameid));
    EXPECT_EQ(KeysOf(*cell).Require<Engine::Image>("icon")->sprite->Path(), tables->TbPartmodel.Get(901).PartIcon);
    EXPECT_THAT(ShownChildren(frames), ElementsAre(frames->Find("2")));

    UIPartHelper::UpdatePartIcon(*player, cell, 31501);
    EXPECT_EQ(TextOf(cell, "lvNum"), "1");
    EXPECT_THAT(ShownChildren(frames), ElementsAre(frames->Find("3")));
}

TEST_F(Cells, TheResearchBarIsReadyOnlyBelowTheTopLevelAndFullWhenALevelNeedsNothing) {
    struct Case {
        int level, count, prevNeed, currNeed;
        const char* text;
        float fill;
        bool ready;
    };
    for (const Case& row :
         {Case{2, 3, 2, 6, "1/4", 0.25f, false}, Case{2, 7, 2, 6, "5/4", 1, true}, Case{5, 6, 6, 6, "0/0", 1, false}}) {
        UIPartHelper::SetPartProgress(cell, row.level, 5, row.count, row.prevNeed, row.currNeed);
        EXPECT_EQ(TextOf(cell, "num"), row.text);
        EXPECT_EQ(KeysOf(*cell).Require<Engine::Image>("blueprogress")->FillAmount(), row.fill);
        EXPECT_EQ(KeysOf(*cell).Require("arrow")->IsActiveSelf(), row.ready);
        EXPECT_EQ(KeysOf(*cell).Require("blueprogress")->IsActiveSelf(), !row.ready);
    }
}

TEST_F(Cells, AnAttributeListLeavesOutTwoKindsAndHidesWhatIsLeftOver) {
    const Handle<GameObject> list = GameObject::Create("list");
    const auto listed = [&](std::initializer_list<int> ids) {
        Infos::AttributeMap attributes;
        for (const int id : ids) {
            attributes[id] = {id, static_cast<float>(id)};
        }
        UIAttrsHelper::SetAttrs(list, cell, attributes, 0);
        std::vector<std::string> values;
        for (const Handle<GameObject>& item : ShownChildren(list)) {
            values.push_back(TextOf(item, "num"));
        }
        return values;
    };

    EXPECT_THAT(listed({7, 6, 4, 3, 2, 1}), ElementsAre("1", "2", "300%", "700%"));
    EXPECT_THAT(listed({9}), ElementsAre("9"));
    EXPECT_EQ(list->ChildCount(), 4);
}

}  // namespace
}  // namespace Kivo
