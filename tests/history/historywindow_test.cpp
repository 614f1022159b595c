// The history through the real window: a game's end goes into the history beside the score file
// after the high-score table, and a history that cannot be kept costs the game nothing.
#include "gamehistory.h"
#include "highscores.h"
#include "testwindow.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct HistoryInWindow : ::testing::Test {
    TestWindow w{3};
    Kolibrix& k = *w.window;
    Game& game = k.game();
    QString historyPath = w.dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));

    void openQuestion()
    {
        for (int i = 0; i < 3 && !game.questionOpen(); ++i)
            game.transitionTick();
        ASSERT_TRUE(game.questionOpen());
    }
    // Right answers before the clock's first tick, 60 points each, then a wrong one in `round`.
    void loseInRound(const QString& name, int round)
    {
        game.start(name);
        openQuestion();
        while (game.round() < round) {
            game.answer(Game::A);
            openQuestion();
        }
        game.answer(Game::B);
        ASSERT_EQ(game.phase(), Game::Phase::Over);
    }
};

TEST_F(HistoryInWindow, AFinishedGameGoesIntoTheHistoryBesideTheScoreFile)
{
    EXPECT_FALSE(QFileInfo::exists(historyPath)); // nothing is opened before it is needed
    loseInRound(QStringLiteral("Anna"), 3);
    EXPECT_EQ(k.highscores().entry(0).name, QStringLiteral("Anna"));
    EXPECT_EQ(k.highscores().entry(0).points, QStringLiteral("120"));

    GameHistory reader(historyPath);
    const std::vector<GameSummary> games = reader.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].player, QStringLiteral("Anna"));
    EXPECT_EQ(games[0].points, 120);
    EXPECT_EQ(games[0].roundReached, 3);
    EXPECT_EQ(games[0].outcome, PlayedGame::Outcome::Lost);
    const std::vector<RoundRecord> rounds = reader.rounds(games[0].id);
    ASSERT_EQ(rounds.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rounds[i].questionNumber, game.record()[i].questionNumber);
        EXPECT_EQ(rounds[i].question, game.record()[i].question);
    }
    EXPECT_EQ(rounds[2].chosen, std::optional<int>(1));
    EXPECT_EQ(rounds[0].pointsWon, 600);
}

TEST_F(HistoryInWindow, AHistoryThatCannotBeKeptLeavesTheGameAndTheTable)
{
    ASSERT_TRUE(QDir().mkpath(historyPath)); // a folder where the file should be
    loseInRound(QStringLiteral("Ben"), 2);
    EXPECT_EQ(k.highscores().entry(0).name, QStringLiteral("Ben"));
    EXPECT_EQ(k.highscores().entry(0).points, QStringLiteral("60"));
    EXPECT_EQ(k.history().problem(), QStringLiteral("Der Verlauf kann hier nicht gespeichert werden."));
    game.playAgain();
    loseInRound(QStringLiteral("Cleo"), 3); // the next game plays as ever
    EXPECT_EQ(k.highscores().entry(0).name, QStringLiteral("Cleo"));
}

} // namespace
