// A class game's Rückblick saves the rounds fewer than half got right as a set of their own,
// named after the class game, which the new-game panel then offers.
#include "editorwindow.h"
#include "reviewpanel.h"
#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>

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

// Three pupils, forty rounds of a lesson: every tenth round none got right, the others all.
ClassGame longLesson()
{
    ClassGame game;
    game.when = QDateTime(QDate(2027, 1, 4), QTime(11, 0), Qt::UTC);
    game.questionSet = QStringLiteral("Klasse7b");
    for (int r = 1; r <= 40; ++r)
        game.rounds.push_back(asked(r, QStringLiteral("Frage %1?").arg(r), {"Ja", "Nein", "Vielleicht", "Nie"}));
    for (int p = 0; p < 3; ++p) {
        ClassPlayerResult player;
        player.name = QStringLiteral("Kind %1").arg(p + 1);
        player.place = p + 1;
        for (int r = 1; r <= 40; ++r)
            player.answers.push_back(chose(r % 10 == 0 ? 1 : 0));
        game.players.push_back(player);
    }
    return game;
}

struct RepeatSavingWindow : EditorWindow {
    ReviewList* list = ui.review.rounds;

    std::vector<int> ticked() const { return list->picked(); }
    // A key of the Rückblick, pressed in the window as the review's own tests press it.
    void key(Qt::Key k) { QTest::keyClick(w.window.get(), k); }
    // Clicks the round's box where the player sees it, through whatever lies on top.
    bool clickBox(int index)
    {
        ReviewRow* row = list->row(index);
        const QPoint at = row->pickBox().center().toPoint();
        if (w.window->childAt(row->mapTo(w.window.get(), at)) != row)
            return false;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    QStringList savedQuestions(const QString& name)
    {
        const QuestionSet set = QuestionSet::read(fragen.filePath(name + QStringLiteral(".xlsx")), {});
        EXPECT_EQ(set.faults, QStringList());
        QStringList texts;
        for (const auto& q : set.questions)
            texts << q.text;
        return texts;
    }
};

// The rounds fewer than half got right are ticked as the Rückblick opens, and a screen reader
// hears each round's box.
TEST_F(RepeatSavingWindow, TheRoundsMostGotWrongAreTickedAtFirst)
{
    w.window->review().showClassGame(classGame());
    EXPECT_EQ(ticked(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ui.review.pickedCount->isVisible());
    EXPECT_EQ(ui.review.pickedCount->shownText(), QStringLiteral("2 von 3 Runden angekreuzt (Taste X)"));
    const bool expected[3] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list->row(i));
        ASSERT_TRUE(spoken);
        EXPECT_TRUE(spoken->state().checkable) << i;
        EXPECT_EQ(bool(spoken->state().checked), expected[i]) << i;
        EXPECT_TRUE(spoken->text(QAccessible::Name).endsWith(expected[i] ? QStringLiteral("Zum Wiederholen angekreuzt.")
                                                                         : QStringLiteral("Nicht angekreuzt.")))
            << spoken->text(QAccessible::Name).toStdString();
    }
    // A single game's Rückblick has no boxes and no count.
    w.window->review().showRounds(classGame().rounds);
    EXPECT_EQ(ticked(), std::vector<int>());
    EXPECT_FALSE(list->row(1)->picked().has_value());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(list->row(1))->state().checkable);
    EXPECT_FALSE(ui.review.pickedCount->isVisible());
}

// X ticks the chosen round in or out, a click on its box too; what is ticked is saved.
TEST_F(RepeatSavingWindow, KeysAndClicksChooseTheRoundsToSave)
{
    w.window->review().showClassGame(classGame());
    key(Qt::Key_Down); // round 2
    key(Qt::Key_X);
    EXPECT_EQ(ticked(), (std::vector<int>{2}));
    EXPECT_EQ(ui.review.pickedCount->shownText(), QStringLiteral("1 von 3 Runden angekreuzt (Taste X)"));
    ASSERT_TRUE(clickBox(0));
    EXPECT_EQ(ticked(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list->chosen(), 0); // the click chose the round as well
    key(Qt::Key_X);
    key(Qt::Key_X);
    EXPECT_EQ(ticked(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(ui.review.savedAsSet->isVisible()); // X only ticks: nothing was saved yet
    // A click on the round beside its box chooses it and leaves its tick.
    ASSERT_TRUE(clickLikePlayer(list->row(1)));
    EXPECT_EQ(list->chosen(), 1);
    EXPECT_EQ(ticked(), (std::vector<int>{0, 2}));

    ASSERT_TRUE(clickLikePlayer(ui.review.saveAsSetButton));
    EXPECT_EQ(ui.review.savedAsSet->shownText(), QStringLiteral("Gespeichert als „Klasse7b – zum Wiederholen“: 2 Fragen."));
    EXPECT_EQ(savedQuestions(QStringLiteral("Klasse7b – zum Wiederholen")),
              (QStringList{QStringLiteral("Welches Tier bellt?"), QStringLiteral("Welches Tier quakt?")}));
    // A tick changed after saving offers the button again, for a set of its own.
    key(Qt::Key_X); // round 2 in
    EXPECT_TRUE(ui.review.saveAsSetButton->isVisible());
    EXPECT_FALSE(ui.review.savedAsSet->isVisible());
    ASSERT_TRUE(clickLikePlayer(ui.review.saveAsSetButton));
    EXPECT_EQ(ui.review.savedAsSet->shownText(), QStringLiteral("Gespeichert als „Klasse7b – zum Wiederholen (2)“: 3 Fragen."));
    EXPECT_EQ(savedQuestions(QStringLiteral("Klasse7b – zum Wiederholen (2)")).size(), 3);
}

// With every box empty nothing is saved, and the Rückblick says why.
TEST_F(RepeatSavingWindow, NoRoundTickedSavesNothing)
{
    w.window->review().showClassGame(classGame());
    ASSERT_TRUE(clickBox(1));
    ASSERT_TRUE(clickBox(2));
    EXPECT_EQ(ui.review.pickedCount->shownText(), QStringLiteral("0 von 3 Runden angekreuzt (Taste X)"));
    const QStringList before = fragen.entryList(QDir::Files);
    ASSERT_TRUE(clickLikePlayer(ui.review.saveAsSetButton));
    EXPECT_EQ(ui.review.savedAsSet->shownText(), QStringLiteral("Keine Runde angekreuzt: kreuze erst die Runden zum Wiederholen an."));
    EXPECT_EQ(fragen.entryList(QDir::Files), before);
}

// A lesson of 40 rounds shows every round; the list scrolls to the last, which can be ticked.
TEST_F(RepeatSavingWindow, ALessonOfFortyRoundsShowsAndSavesEveryRound)
{
    w.window->review().showClassGame(longLesson());
    ASSERT_EQ(list->rowsShown(), 40);
    EXPECT_EQ(ticked(), (std::vector<int>{9, 19, 29, 39}));
    EXPECT_EQ(ui.review.pickedCount->shownText(), QStringLiteral("4 von 40 Runden angekreuzt (Taste X)"));
    EXPECT_TRUE(list->scrollBar()->isVisible());
    key(Qt::Key_End);
    ASSERT_EQ(list->chosen(), 39);
    EXPECT_EQ(list->row(39)->text(ReviewColumn::Round), QStringLiteral("40"));
    EXPECT_GT(list->scrollBar()->value(), 0);
    ASSERT_TRUE(clickBox(39)); // in view, so the player reaches it
    ASSERT_TRUE(clickBox(38));
    ASSERT_TRUE(clickLikePlayer(ui.review.saveAsSetButton));
    EXPECT_EQ(savedQuestions(QStringLiteral("Klasse7b – zum Wiederholen")),
              (QStringList{QStringLiteral("Frage 10?"), QStringLiteral("Frage 20?"), QStringLiteral("Frage 30?"),
                           QStringLiteral("Frage 39?")}));
}

// A Wahr/Falsch and a Schätzfrage the class got wrong come back as they were asked: the right
// word, the number with its unit and tolerance.
TEST_F(RepeatSavingWindow, EachKindOfQuestionComesBackAsAsked)
{
    ClassGame game = classGame();
    game.rounds[1] = asked(2, QStringLiteral("Die Donau fließt ins Schwarze Meer."), {"Wahr", "Falsch", "", ""});
    game.rounds[1].kind = QuestionKind::TrueFalse;
    game.rounds[2] = asked(3, QStringLiteral("Wie hoch ist der Kölner Dom?"), {"157", "", "", ""});
    game.rounds[2].kind = QuestionKind::Estimate;
    game.rounds[2].estimate = {157, QStringLiteral("Meter"), 5};
    w.window->review().showClassGame(game);
    EXPECT_EQ(ticked(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(clickLikePlayer(ui.review.saveAsSetButton));
    const QuestionSet set = QuestionSet::read(fragen.filePath(QStringLiteral("Klasse7b – zum Wiederholen.xlsx")), {});
    ASSERT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 2);
    EXPECT_EQ(set.questions[0].kind, QuestionKind::TrueFalse);
    EXPECT_EQ(set.questions[0].answers[0], QStringLiteral("Wahr"));
    EXPECT_EQ(set.questions[1].kind, QuestionKind::Estimate);
    EXPECT_EQ(set.questions[1].estimate.right, 157);
    EXPECT_EQ(set.questions[1].estimate.unit, QStringLiteral("Meter"));
    EXPECT_EQ(set.questions[1].estimate.tolerance, 5);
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
