// The end screen's own line: the game's points and its place in the high-score table as the
// score file holds it when the game ends, and after a time-out that the time was up.
#include "scoreswindow.h"
#include "scorefile.h"
#include "../game/gameprobe.h"
#include "roundview.h"
#include <QAccessible>
#include <gtest/gtest.h>

namespace {

using ScoreFile::NameEntries;
using ScoreFile::PointsEntries;

// `scoreTenths` is the score set while the question is open; neither way of ending the game
// changes it, so `line` shows that same score.
struct EndCase {
    const char* what;
    int scoreTenths;
    bool timeOut;
    QString line;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

struct EndResultLine : ::testing::TestWithParam<EndCase> {
    ScoresWindow w;
};

TEST_P(EndResultLine, TellsThePointsAndThePlace)
{
    const EndCase& c = GetParam();
    // The file has to be in place before the window starts. Its table holds 1000, 150, 100, 50 and
    // 10 points, against which the cases take their places.
    w.writeFile(scoreFileText({{PointsEntries[0], "1000"}, {PointsEntries[1], "150"}, {PointsEntries[2], "100"},
                               {PointsEntries[3], "50"}, {PointsEntries[4], "10"}, {NameEntries[0], "Ute"},
                               {NameEntries[1], "Max"}, {NameEntries[2], "Ida"}, {NameEntries[3], "Tom"}, {NameEntries[4], "Eva"}}));
    Kolibrix& k = w.start();
    Label* line = k.ui.play.endResult;
    Game& game = k.game();
    game.start(QStringLiteral("Anna"));
    game.transitionTick(); // the question opens
    GameProbe::setScore(game, c.scoreTenths);
    // Running through the whole time ends the game by time-out; the answer ends it at once.
    if (c.timeOut)
        for (int tick = 0; tick < 300; ++tick)
            game.tick();
    else
        game.answer(Game::C);
    EXPECT_FALSE(line->isVisibleTo(k.ui.window)) << "the line waits for the end screen";
    k.rounds().endScreenTick();
    EXPECT_TRUE(line->isVisibleTo(k.ui.window));
    EXPECT_EQ(line->shownText(), c.line);
    // A screen reader must get the same words as the eye.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), c.line);
    // A new game takes the old result off the screen.
    k.ui.welcome.playAgainButton->click();
    EXPECT_FALSE(line->isVisibleTo(k.ui.window));
}

// 168,8 lies between 1000 and 150, so place 2; 60 beats 50, so place 4; 11 just beats the last
// entry, 10, while 8,4 does not. Whole points drop the decimal: 110 tenths read 11.
INSTANTIATE_TEST_SUITE_P(Ends, EndResultLine, ::testing::Values(
    EndCase{"a place in the table", 1688, false, QStringLiteral("168,8 Punkte · Platz 2 der Highscore-Liste")},
    EndCase{"the first place", 12345, false, QStringLiteral("1234,5 Punkte · Platz 1 der Highscore-Liste")},
    EndCase{"whole points, the last place", 110, false, QStringLiteral("11 Punkte · Platz 5 der Highscore-Liste")},
    EndCase{"below the table", 84, false, QStringLiteral("8,4 Punkte · nicht in der Highscore-Liste")},
    EndCase{"a time-out", 600, true, QStringLiteral("Die Zeit ist um.\n60 Punkte · Platz 4 der Highscore-Liste")},
    EndCase{"a time-out with nothing won", 0, true, QStringLiteral("Die Zeit ist um.\n0 Punkte · nicht in der Highscore-Liste")}));

} // namespace
