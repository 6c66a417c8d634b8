/*
 * Bakes a chain of three documents, in which a screen uses a widget and the widget a shape, and
 * checks which jobs run again, how mistakes are reported and how the engine loads the bundles. The
 * fixture has baked once, without errors, before each test body starts, so every test begins with
 * a complete output folder and looks at what a change, a mistake or a lost file does to it.
 */
#include "BakeFixture.h"
#include "bake/core/Files.h"
#include "bake/documents/DocumentBaker.h"
#include "engine/asset/Bundles.h"
#include "engine/scene/ReferenceCollector.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

/// A screen that needs a widget, which needs a shape.
class Baking : public Testing::BakeFixture {
protected:
    Baking() {
        bakers.push_back(std::make_unique<Bake::DocumentBaker>(std::vector<std::string>{"screens"}));
        Write("screens/home.yaml",
              "screen UIHome: {ReferenceCollector: , children: [{key: ok, template: Widgets/按钮}]}");
        Write("screens/rest.yaml",
              "template Widgets/按钮: {template: Shapes/box}\ntemplate Shapes/box: {tag: square}\nscene Farm: {}");
        EXPECT_THAT(RunBake().errors, IsEmpty());
    }
};

// There is one job for each screen file. A change to the baker's own code repeats both; a new kit
// file adds its own job and repeats the other two, since any screen may use the kit, which makes
// 3.
TEST_F(Baking, RunsOnlyTheJobsWhoseFilesOrCodeChanged) {
    EXPECT_EQ(RunBake().jobsRun, 0);
    Write("screens/home.yaml", "screen UIOther: {}");
    EXPECT_EQ(RunBake().jobsRun, 1);
    // The bundle of an asset that is no longer declared must not linger in the output.
    EXPECT_FALSE(exists(Out() / "uihome.bundle"));
    // The fixture names the code folder inside the content folder as the bakers' source, so Write
    // can stand in for an edit to a baker.
    Write("code/music/Tune.cpp", "another baker");
    EXPECT_EQ(RunBake().jobsRun, 0);
    Write("code/documents/Composer.cpp", "this baker");
    EXPECT_EQ(RunBake().jobsRun, 2);
    Write("screens/kit/new.yaml", "let: {gap: 1}");
    EXPECT_EQ(RunBake().jobsRun, 3);
}

// Each text is laid out so that its mistake falls on the second line, which is why some begin with
// a line break. One file is overwritten each time, so a bake sees one mistake only.
TEST_F(Baking, AMistakeNamesItsLineAndKeepsThePreviousBundles) {
    const std::pair<const char*, const char*> cases[] = {
        {"screen A:\n  colour: red", "unknown key \"colour\""},
        {"screen A:\n  Spinner: {}", "unknown component \"Spinner\""},
        {"screen A:\n  children: [{template: Shapes/ball}]", "Shapes/ball"},
        {"screen A:\n  use: knob", "unknown piece 'knob'"},
        {"piece knob:\n  use: knob\nscreen A: {use: knob}", "uses itself"},
        {"piece knob:\n  params: {size: required}\nscreen A: {use: knob}", "needs a value for 'size'"},
        {"screen A:\n  name: $who", "unknown variable 'who'"},
        {"screen A: {name: a,\n  name: b}", "duplicate key"},
        {"screen A:\n  name: ]", "flow"},
        {"\ntemplate Shapes/box: {}", "duplicate asset"},
        {"\ntemplate Shapes/loop: {template: Widgets/按钮}", "needs it in turn"},
    };
    const auto manifest = Bake::ReadFile(Out() / "StreamingAssets");
    for (const auto& [yaml, reason] : cases) {
        Write("screens/wrong.yaml", yaml);
        EXPECT_THAT(RunBake().errors, ElementsAre(AllOf(HasSubstr("screens/wrong.yaml:2"), HasSubstr(reason))));
        // A failed bake must leave the old manifest as it was, byte for byte, or the game would
        // look for bundles that were not written.
        EXPECT_EQ(Bake::ReadFile(Out() / "StreamingAssets"), manifest);
    }
    // The faulty file is still in place here, and the last good output still starts and loads.
    const Runtime runtime({.assets = Out()});
    EXPECT_TRUE(Assets::Load<Template>("Screens/UIHome"));
}

// The screen names only the widget, yet the manifest must also list the shape behind it, so that a
// loader can fetch everything from one list.
TEST_F(Baking, TheManifestListsIndirectDependenciesAndBundlesLoadOnTheNextTick) {
    Runtime runtime({.assets = Out()});
    const auto manifest = Bundles::Load(Out() / "StreamingAssets")->LoadAllAssets().at(0).As<BundleManifest>();
    EXPECT_THAT(manifest->GetAllDependencies("uihome.bundle"), ElementsAre("shapes.bundle", "widgets.bundle"));
    EXPECT_TRUE(Bundles::Load(Out() / "farm.bundle")->HoldsScenes());

    std::vector<Ref<AssetBundle>> loaded;
    for (const char* name : {"uihome.bundle", "absent.bundle"}) {
        Bundles::LoadAsync(Out() / name, [&](const Ref<AssetBundle>& bundle) { loaded.push_back(bundle); });
    }
    // Callbacks wait for the next tick, also for a bundle that does not exist; that one then
    // receives an empty reference.
    EXPECT_THAT(loaded, IsEmpty());
    runtime.Tick();
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_FALSE(loaded[1]);

    // Held weakly, so that the last check can see the template go when its bundle is unloaded.
    const Weak<Template> screen = loaded[0]->LoadAllAssets().at(0).As<Template>();
    EXPECT_EQ(screen->Name(), "UIHome");
    // The tag comes from the box, through the widget, to the screen's child.
    EXPECT_EQ(screen->Root().Find("ok")->tag, "square");
    loaded[0]->Unload(true);
    EXPECT_FALSE(screen);
}

TEST_F(Baking, AMissingOrDamagedBundleStopsTheStartAndTheNextBakeMendsIt) {
    const auto start = [&] { const Runtime runtime({.assets = Out()}); };
    std::string bytes = Bake::ReadFile(Out() / "shapes.bundle").value();
    // Changes one letter and keeps the length, so the damage can only be noticed from the content,
    // not from the file's size.
    bytes[bytes.find("square")] = 'S';
    Bake::ReplaceFile(Out() / "shapes.bundle", bytes);
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("shapes.bundle is damaged")));

    // The shape's bundle goes first, while the manifest still names it; with the manifest gone as
    // well, the start can only say that there are no bundles.
    remove(Out() / "shapes.bundle");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("shapes.bundle is missing")));
    remove(Out() / "StreamingAssets");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(StartsWith("there are no bundles")));

    // No source has changed since the last bake, so the missing output alone must make the jobs
    // run.
    EXPECT_THAT(RunBake().errors, IsEmpty());
    EXPECT_NO_THROW(start());
}

}  // namespace
