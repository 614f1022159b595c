// A class game's Rückblick saves the rounds fewer than half got right as a set of their own,
// named after the class game, which the new-game panel then offers.
#include "editorwindow.h"
#include "reviewpanel.h"
#include <QListWidget>

namespace {

RoundRecord asked(int round, const QString& question, std::array<QString, 4> answers)
{
    RoundRecord r;
    r.round = round;
    r.questionSet = QStringLiteral("Klasse7b");
    r.category = QStringLiteral("Tiere");
    r.question = question;
    r.answers = answers;
    return r;
}

ClassAnswer chose(std::optional<int> answer)
{
    ClassAnswer a;
    a.played = true;
    a.chosen = answer;
    return a;
}

// Three pupils, three rounds: two of three right, one of three, none.
ClassGame classGame()
{
    ClassGame game;
    game.when = QDateTime(QDate(2027, 1, 4), QTime(10, 0), Qt::UTC);
    game.questionSet = QStringLiteral("Klasse7b");
    game.rounds = {asked(1, QStringLiteral("Welches Tier bellt?"), {"Hund", "Katze", "Maus", "Kuh"}),
                   asked(2, QStringLiteral("Welches Tier miaut?"), {"Katze", "Hund", "Maus", "Kuh"}),
                   asked(3, QStringLiteral("Welches Tier quakt?"), {"Frosch", "Hund", "Maus", "Kuh"})};
    const std::optional<int> answers[3][3] = {{0, 0, 1}, {0, 2, std::nullopt}, {3, 1, 2}};
    for (int p = 0; p < 3; ++p) {
        ClassPlayerResult player;
        player.name = QStringLiteral("Kind %1").arg(p + 1);
        player.place = p + 1;
        for (int r = 0; r < 3; ++r)
            player.answers.push_back(chose(answers[r][p]));
        game.players.push_back(player);
    }
    return game;
}

TEST_F(EditorWindow, WhatTheClassGotWrongBecomesASetToPlay)
{
    w.window->review().showClassGame(classGame());
    ASSERT_TRUE(ui.review.panel->isVisible());
    ASSERT_TRUE(ui.review.saveAsSetButton->isVisible());
    ASSERT_TRUE(clickLikePlayer(ui.review.saveAsSetButton));
    EXPECT_FALSE(ui.review.saveAsSetButton->isVisible());
    EXPECT_EQ(ui.review.savedAsSet->shownText(), QStringLiteral("Gespeichert als „Klasse7b – zum Wiederholen“: 2 Fragen."));
    EXPECT_EQ(ui.notice->text(), ui.review.savedAsSet->shownText());

    const QuestionSet set = QuestionSet::read(fragen.filePath(QStringLiteral("Klasse7b – zum Wiederholen.xlsx")), {});
    EXPECT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 2);
    EXPECT_EQ(set.questions[0].text, QStringLiteral("Welches Tier miaut?"));
    EXPECT_EQ(set.questions[0].round, 2);
    EXPECT_EQ(set.questions[1].text, QStringLiteral("Welches Tier quakt?"));
    EXPECT_EQ(set.questions[1].answers[0], QStringLiteral("Frosch"));

    ASSERT_TRUE(clickLikePlayer(ui.review.backButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    w.settleSetChecks();
    EXPECT_GE(ui.newGame.questionsChoice->findText(QStringLiteral("Klasse7b – zum Wiederholen"), Qt::MatchStartsWith), 1);
}

TEST_F(EditorWindow, ASingleGamesRueckblickOffersNoSet)
{
    w.window->review().showClassGame(classGame());
    ASSERT_TRUE(ui.review.saveAsSetButton->isVisible());
    w.window->review().showRounds({});
    EXPECT_FALSE(ui.review.saveAsSetButton->isVisible());
    EXPECT_FALSE(ui.review.savedAsSet->isVisible());
}

} // namespace
