// Fresh questions first, through the real history file: the core draws, the game's end is
// stored, the next game's draw knows it.
#include "fixturegames.h"
#include "game.h"
#include <set>

namespace {

// Plays won games with a seeded generator; each game's end goes into `history` when given.
struct Player {
    explicit Player(GameHistory* history) : history(history)
    {
        game.setQuestionsAsked(history);
        QObject::connect(&game, &Game::finished, [this] {
            if (this->history)
                this->history->store(PlayedGame::fromFinished(game, QDateTime::currentDateTimeUtc()));
        });
    }
    // A game won in twenty right answers: its questions in round order.
    std::vector<int> wonGame()
    {
        game.start(QStringLiteral("Anna"));
        std::vector<int> asked;
        while (game.phase() != Game::Phase::Over) {
            game.transitionTick();
            if (game.questionOpen()) {
                asked.push_back(game.questionNumber());
                game.answer(Game::A);
            }
        }
        game.playAgain();
        return asked;
    }
    GameHistory* history;
    Random random{31};
    Game game{random};
};

TEST_F(HistoryFolder, TwentyStoredGamesMeetNoQuestionTwiceAndTheTwentyFirstStartsOver)
{
    GameHistory history(path);
    Player player(&history);
    std::set<int> met;
    for (int g = 1; g <= 20; ++g) {
        const std::vector<int> asked = player.wonGame();
        ASSERT_EQ(asked.size(), 20u);
        for (int q : asked)
            ASSERT_TRUE(met.insert(q).second) << "question " << q << " again in game " << g;
    }
    EXPECT_EQ(met.size(), 400u);
    const std::vector<int> again = player.wonGame();
    const std::vector<int> third = player.wonGame();
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ((again[i] - 1) / 20, int(i)) << "round " << i + 1; // from its own category
        EXPECT_NE(third[i], again[i]) << "round " << i + 1;        // not asked twice before all twice
    }
    EXPECT_EQ(history.games().size(), 22u);
}

// Another copy's games count as well: a history opened afresh knows every game in the file.
TEST_F(HistoryFolder, AHistoryOpenedAfreshKnowsTheQuestionsAskedBefore)
{
    std::set<int> met;
    for (int g = 1; g <= 20; ++g) {
        GameHistory history(path);
        Player player(&history);
        for (int q : player.wonGame())
            ASSERT_TRUE(met.insert(q).second) << "question " << q << " again in game " << g;
    }
}

TEST_F(HistoryFolder, AHistoryThatCannotBeKeptLeavesThePlainDraw)
{
    ASSERT_TRUE(QDir().mkpath(path));
    GameHistory unavailable(path);
    Player withHistory(&unavailable);
    Player without(nullptr);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(withHistory.wonGame(), without.wonGame());
}

} // namespace
