// The boxes of "Üben" through a real history file: how one answer moves a box, in a game and in
// a practice; the boxes of a history written before there were boxes, rebuilt from its games.
#include "bankquestions.h"
#include "fixturegames.h"
#include "questionbox.h"

namespace {

int boxOf(GameHistory& history, const QuestionKey& key)
{
    const std::optional<QuestionBoxes> boxes = history.boxes();
    EXPECT_TRUE(boxes);
    return boxes ? boxes->of(key) : -1;
}

// One answer to Kolibrix's question 1, which starts in `from`: in a game (a game of one round,
// R right, W wrong, T the time ran out) or in a practice. The box it lands in.
struct Move {
    const char* name;
    int from;
    bool inGame;
    char answer;
    int to;
};

const Move Moves[] = {
    {"wrong in a game", 3, true, 'W', 1},
    {"right in a game from 0", 0, true, 'R', 2},
    {"right in a game from 3", 3, true, 'R', 4},
    {"right in practice from 0", 0, false, 'R', 2},
    {"right in practice from 2", 2, false, 'R', 3},
    {"wrong in practice at box 4", 4, false, 'W', 1},
    {"time-out in a game", 2, true, 'T', 1},
    {"right at box 5 in practice", 5, false, 'R', 5},
    {"right at box 5 in a game", 5, true, 'R', 5},
    {"right from box 1", 1, false, 'R', 2},
};

TEST(BoxMove, OneAnswerMovesTheBoxByTheTable)
{
    for (const Move& m : Moves)
        EXPECT_EQ(QuestionBox::after(m.from, m.answer == 'R'), m.to) << m.name;
}

TEST_F(HistoryFolder, OneAnswerMovesTheStoredBoxByTheTable)
{
    // The answers in a practice that bring question 1 from box 0 to each box.
    const char* const reach[] = {"", "W", "R", "RR", "RRR", "RRRR"};
    const Question first = BankQuestions::fromBank(1);
    for (const Move& m : Moves) {
        GameHistory history(path);
        ASSERT_TRUE(history.clear());
        for (const char* a = reach[m.from]; *a; ++a)
            ASSERT_TRUE(history.storePracticeAnswer(first, *a == 'R'));
        ASSERT_EQ(boxOf(history, QuestionKey::bank(1)), m.from) << m.name;
        const char moves[] = {m.answer, '\0'};
        ASSERT_TRUE(m.inGame ? history.store(fixtureGame(QStringLiteral("Anna"), 10, moves))
                             : history.storePracticeAnswer(first, m.answer == 'R'));
        EXPECT_EQ(boxOf(history, QuestionKey::bank(1)), m.to) << m.name;
    }
}

// Games with Kolibrix's questions and with two sets that share a question's text, and the box
// each question is in after them.
struct PlayedBefore : HistoryFolder {
    const QStringList geography{"Hauptstadt?", "Fluss?"};
    std::vector<PlayedGame> games{
        fixtureGame(QStringLiteral("Anna"), 12, "RRW"),                                       // 1 21 41
        setGame(QStringLiteral("Ben"), 6, QStringLiteral("Erdkunde"), geography, "RWT"),     // set set 41
        fixtureGame(QStringLiteral("Anna"), 30, "RRRW"),                                      // 1 21 41 61
        setGame(QStringLiteral("Ben"), 20, QStringLiteral("Erdkunde"), geography, "RR"),
        setGame(QStringLiteral("Cleo"), 0, QStringLiteral("Geschichte"), {"Hauptstadt?"}, "W"),
    };
    const std::vector<std::pair<QuestionKey, int>> expected{
        {QuestionKey::bank(1), 3},
        {QuestionKey::bank(21), 3},
        {QuestionKey::bank(41), 2}, // wrong, time-out, right
        {QuestionKey::bank(61), 1},
        {QuestionKey::bank(81), 0},
        {QuestionKey::inSet(QStringLiteral("Erdkunde"), QStringLiteral("Hauptstadt?")), 3},
        {QuestionKey::inSet(QStringLiteral("Erdkunde"), QStringLiteral("Fluss?")), 2},
        {QuestionKey::inSet(QStringLiteral("Geschichte"), QStringLiteral("Hauptstadt?")), 1},
        {QuestionKey::inSet(QStringLiteral("Geschichte"), QStringLiteral("Fluss?")), 0},
    };

    void expectBoxes(GameHistory& history, const char* when)
    {
        const std::optional<QuestionBoxes> boxes = history.boxes();
        ASSERT_TRUE(boxes) << when;
        for (const auto& [key, box] : expected)
            EXPECT_EQ(boxes->of(key), box) << when << ": " << key.set.toStdString() << " " << key.number << " "
                                           << key.text.toStdString();
        EXPECT_EQ(boxes->asked().size(), 7u) << when;
    }
};

TEST_F(PlayedBefore, AHistoryWithoutBoxesGetsTheBoxesItsGamesGaveAsTheyWerePlayed)
{
    {
        GameHistory history(path);
        for (const PlayedGame& game : games)
            ASSERT_TRUE(history.store(game));
        expectBoxes(history, "as played");
    }
    // The file as the game before boxes wrote it: version 2, the same tables but the boxes,
    // the Klassenquiz's and the kinds of question.
    for (const char* table : {"boxes", "class_team_players", "class_teams", "class_answers", "class_players",
                              "class_rounds", "class_games", "class_room"})
        inspect(path, QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    for (const char* column : {"shown DROP COLUMN kind", "shown DROP COLUMN right_number", "shown DROP COLUMN unit",
                               "shown DROP COLUMN tolerance", "rounds DROP COLUMN guess"})
        inspect(path, QStringLiteral("ALTER TABLE %1").arg(QLatin1String(column)));
    inspect(path, QStringLiteral("PRAGMA user_version = 2"));
    ASSERT_EQ(inspect(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'boxes'")), QStringList{"0"});

    GameHistory history(path);
    ASSERT_EQ(history.open(), HistoryFile::State::Writable);
    EXPECT_TRUE(history.setAside().isEmpty());
    expectBoxes(history, "rebuilt");
    EXPECT_EQ(history.games().size(), games.size());
}

TEST_F(PlayedBefore, ClearingTheHistoryEmptiesTheBoxes)
{
    GameHistory history(path);
    for (const PlayedGame& game : games)
        ASSERT_TRUE(history.store(game));
    ASSERT_TRUE(history.clear());
    const std::optional<QuestionBoxes> boxes = history.boxes();
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(boxes->asked().isEmpty());
}

} // namespace
