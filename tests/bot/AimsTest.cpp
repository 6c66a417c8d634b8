/*
 * Checks how a career's longest wait for a win is measured, and how the waits of ten players
 * become the verdicts on the median player and on nine in ten. Winning builds the careers, which
 * go either straight to LongestWait or through VerdictOf to CheckAims.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bot/Aims.h"

namespace Bot {
namespace {

constexpr int kLastLevel = 3;

/// A player who wins a level at each of the given hours, and whose last visit begins at `lastVisit` hours.
Career Winning(std::initializer_list<int> hours, int lastVisit) {
    Career career{.lastLevel = kLastLevel};
    int level = 0;
    for (const int hour : hours) {
        // The hours must ascend, as the first wins level 1, the second level 2 and so on; three
        // hours finish the line and two leave it open.
        career.fights.push_back({.end = hour * kHour, .level = ++level, .won = true});
    }
    career.visits.push_back({.start = lastVisit * kHour});
    return career;
}

TEST(Waits, TheLongestRunsFromTheStartFromAWinOrToTheLastVisitOfAnUnfinishedLine) {
    // With wins at 5 and 10 and a last visit at 60, the waits are 5, 5 and 50 hours, so the last
    // one counts. With a third win at 20, the 70 hours up to the visit at 90 do not.
    const struct {
        const char* name;
        Career career;
        int start;
        int end;
    } cases[] = {
        {"before the first win", Winning({30, 40, 50}, 60), 0, 30},
        {"between two wins", Winning({5, 40, 50}, 60), 5, 40},
        {"after the last win of an unfinished line", Winning({5, 10}, 60), 10, 60},
        {"none after the line is won", Winning({5, 10, 20}, 90), 10, 20},
    };
    for (const auto& row : cases) {
        const Wait wait = row.career.LongestWait();
        EXPECT_EQ(wait.start, row.start * kHour) << row.name;
        EXPECT_EQ(wait.end, row.end * kHour) << row.name;
    }
}

Verdict VerdictOf(std::span<const Career> careers, std::string_view aim) {
    const std::vector<Verdict> verdicts = CheckAims(careers, false);
    const auto found = std::ranges::find_if(verdicts, [&](const Verdict& verdict) {
        // The space after the prefix makes it end at a whole word.
        return verdict.aim.starts_with(aim) && verdict.aim[aim.size()] == ' ';
    });
    return found != verdicts.end() ? *found : Verdict{};
}

TEST(Waits, AreHeldForTheMedianPlayerAndForNinePlayersInTen) {
    // Ten players whose longest waits are 10 to 100 hours, with the two in the middle at 20 and 30.
    std::vector<Career> careers;
    for (const int wait : {10, 10, 10, 10, 20, 30, 35, 40, 41, 100}) {
        careers.push_back(Winning({wait, wait + 1, wait + 2}, wait + 3));
    }
    const Verdict median = VerdictOf(careers, "Hours of the longest wait for a win, in the median player");
    // The fifth and sixth waits, 20 and 30, average 25; the ninth of the ten is 41.
    EXPECT_EQ(median.measured, "25 (every player: 10 to 100)");
    EXPECT_FALSE(median.met);

    const Verdict nineInTen = VerdictOf(careers, "Hours of the longest wait for a win, in nine players of ten");
    EXPECT_EQ(nineInTen.measured, "41 (every player: 10 to 100)");
    EXPECT_FALSE(nineInTen.met);

    // Replacing 100, 41 and 30 by 5 leaves 5, 5, 5, 10, 10, 10, 10, 20, 35, 40: the median falls
    // to 10 and the ninth wait to 35.
    careers.back() = Winning({5, 6, 7}, 8);
    careers[8] = Winning({5, 6, 7}, 8);
    careers[5] = Winning({5, 6, 7}, 8);
    EXPECT_TRUE(VerdictOf(careers, "Hours of the longest wait for a win, in the median player").met);
    EXPECT_TRUE(VerdictOf(careers, "Hours of the longest wait for a win, in nine players of ten").met);
}

}  // namespace
}  // namespace Bot
