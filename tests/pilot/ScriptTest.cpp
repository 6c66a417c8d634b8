/*
 * Runs short pilot scripts against the widget kit screen and compares what they print or how they
 * fail. `Run` feeds the text to the script runner and returns output and failure reason as one
 * string, so both kinds of result are checked alike. Screens, clock and log persist between runs
 * within one test, and some tests depend on that.
 */
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "pilot/Commands.h"
#include "support/EngineTest.h"

namespace Pilot {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// The pilot on the widget kit, with no game behind it.
class Script : public testing::Test {
protected:
    Script() { Open("UIKit"); }

    static Handle<GameObject> Open(const std::string& screen) {
        return Instantiate(*Assets::Require<Template>("Screens/" + screen));
    }

    /// What the script printed, and then why it failed, if it did.
    std::string Run(const std::string& text) {
        std::istringstream lines(text);
        try {
            // The last argument names the script in failures, as in "test:2:", and its folder is
            // where the included files are found.
            RunScript(flight, lines, folder.path / "test");
        } catch (const std::exception& failure) {
            output << failure.what();
        }
        // Takes the text out and leaves an empty stream, so the next run reports only its own
        // output.
        return std::exchange(output, {}).str();
    }

    Testing::TemporaryFolder folder;
    std::ostringstream output;
    // Declared after `output`, which it is given on construction and which must outlive it.
    Flight flight{{.assets = Testing::BakedAssets(), .noRender = true}, output};
};

TEST_F(Script, TapsTypesAndReadsByKeyNameAndNumber) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // script includes it. The second `type` replaces the first text, and its space belongs to the
    // text.
    std::ofstream(folder.path / "name.pilot") << "tap UIKit/field\ntype 旧名字\ntype 奶油 大将\n";
    EXPECT_EQ(Run("# a comment\n"
                  "include name.pilot\n"
                  "expect UIKit/field 奶油 大将\n"
                  "tap UIKit/dropdown\n"
                  "await UIKit/picker\n"
                  "tap UIKit/picker/content/@2/label\n"
                  "await-gone UIKit/picker 0\n"
                  "print text UIKit/dropdown\n"
                  "print screens\n"),
              "豆芽头\nUIKit\n");
    EXPECT_THAT(Run("print tree UIKit/dock"), HasSubstr("\n  back [back] 12,"));
}

TEST_F(Script, AFailureNamesItsLineAndReason) {
    // A file that includes itself, for the last case below.
    std::ofstream(folder.path / "loop.pilot") << "include loop.pilot\n";
    const std::pair<const char*, const char*> cases[] = {
        {"\ntap UIKit/nothing", "test:2: tap UIKit/nothing: there is no \"nothing\""},
        {"tap UIKit/picker", "it is hidden"},
        {"tap UIKit/last", "it is off the screen"},
        {"tap UIKit/links/suit", "it is covered"},
        {"expect UIKit/ok 取消", "the text is \"确定\""},
        {"expect-fight won", "the fight is {\"state\":\"none\"}"},
        {"expect-fight win", "unknown word \"win\""},
        {"await UIShop 100", "still waiting after 100 ms"},
        {"type 名字", "no field has the focus"},
        {"wait soon", "expected a number for MS"},
        {"wait 1 2", "unexpected \"2\""},
        {"fly", "unknown word \"fly\""},
        {"shot picture.png", "needs a GL context"},
        {"include loop.pilot", "without end"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(Run(script), HasSubstr(reason));
    }

    Open("UICommonPopUpTips");
    // The first tap succeeds, and the popup still covers the button when the second line runs.
    EXPECT_THAT(Run("tap UICommonPopUpTips/autoClose\ntap UIKit/ok"), HasSubstr("test:2: tap UIKit/ok: it is covered"));
}

TEST_F(Script, WaitingRunsTicksAndSkippingMovesOnlyTheClock) {
    const int64_t start = Time::DeviceClockMs();
    EXPECT_EQ(Run("wait 1000\nskip -60\nwait 1983"), "");
    EXPECT_EQ(Time::FrameCount(), 180);
    // 180 ticks at 60 a second are 3000 ms, and the skip takes off 60,000, which leaves -57,000.
    // The skip adds no frames.
    EXPECT_EQ(Time::DeviceClockMs() - start, -57'000);
}

TEST_F(Script, ALogLineIsLookedForAmongThoseSinceTheLastLook) {
    OnClick(KeysOf(Canvas::OnScreen().at(0)->Owner()).Require("ok"), [] { Log::Info("the hen says: cluck"); });
    EXPECT_EQ(Run("tap UIKit/ok\nexpect-log says: cluck"), "");
    // The earlier look has already passed the line, and that position holds across runs.
    EXPECT_THAT(Run("expect-log says: cluck"), HasSubstr("no such line was logged"));
    EXPECT_THAT(Run("expect-log"), HasSubstr("expected a TEXT"));
}

TEST_F(Script, ALoggedErrorEndsTheRun) {
    OnClick(KeysOf(Canvas::OnScreen().at(0)->Owner()).Require("ok"), [] { throw std::runtime_error("cracked egg"); });
    // The handler's exception reaches the script as a logged error, and its text closes the
    // output.
    EXPECT_THAT(Run("tap UIKit/ok\nprint screens"), testing::EndsWith("an error was logged: cracked egg"));
}

}  // namespace
}  // namespace Pilot
