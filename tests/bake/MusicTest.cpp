/*
 * Bakes a short ABC tune twice, first with a bar that is too short and then correctly, and checks
 * the reported line and the clip's length.
 */
#include "BakeFixture.h"
#include "bake/music/MusicBaker.h"
#include "engine/audio/AudioSource.h"

namespace {

using Music = Testing::BakeFixture;

TEST_F(Music, ATuneLastsExactlyItsBarsAndABadBarNamesItsLine) {
    const std::string header = "X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n";
    bakers.push_back(std::make_unique<Bake::MusicBaker>());

    Write("music/scale.abc", header + "CDEF | GABc |\nCDE | FGAB | c4 |\n");
    EXPECT_THAT(RunBake().errors, testing::ElementsAre(testing::StartsWith("music/scale.abc:8")));

    Write("music/scale.abc", header + "CDEF | G2 z2 |\n");
    ASSERT_THAT(RunBake().errors, testing::IsEmpty());
    const Engine::Runtime runtime({.assets = Out()});
    // Two bars of four quarter notes at 240 a minute: 8 * 0.25 = 2 seconds, the closing rest
    // included.
    EXPECT_NEAR(Engine::Assets::Require<Engine::AudioClip>("Music/scale")->Length(), 2, 1e-3);
}

}  // namespace
