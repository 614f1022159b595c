// What a screen reader learns of the play screen: the name and role of everything a player reads
// or clicks, names that follow the game, and buttons it can press. (Whether the reader is told
// of a change needs a desktop's accessibility bus, which the offscreen platform has not: the
// screen-reader tests hear it on a real one.)
#include "gameplay.h"
#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

struct AccessibleTest : GamePlay {
    // A screen reader reads the interface Qt hands it for each element.
    static QAccessibleInterface* of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    static QString name(QWidget* w) { return of(w)->text(QAccessible::Name); }
    static QAccessible::Role role(QWidget* w) { return of(w)->role(); }
};

TEST_F(AccessibleTest, TheMenuButtonsAreButtonsNamedByTheirWords)
{
    const std::pair<Image*, const char*> buttons[] = {
        {ui.welcome.startButton, "Start"},       {ui.welcome.playAgainButton, "Noch mal"},
        {ui.welcome.highscoreButton, "Highscore"}, {ui.welcome.rulesButton, "Regeln"},
        {ui.welcome.infoButton, "INFO"},         {ui.welcome.endButton, "Ende"},
        {ui.newGame.okButton, "OK"},             {ui.rules.backButton, "zurück"},
        {ui.highscore.backButton, "zurück"},     {ui.info.backButton, "zurück"},
    };
    for (const auto& [button, word] : buttons) {
        EXPECT_EQ(role(button), QAccessible::Button) << word;
        EXPECT_EQ(name(button), QString::fromUtf8(word));
    }
}

TEST_F(AccessibleTest, APressedButtonDoesWhatItsClickDoes)
{
    QAccessibleActionInterface* start = of(ui.welcome.startButton)->actionInterface();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    start->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(ui.newGame.panel->isVisible());
    // Hidden beneath the panel, "Regeln" is pressed no more than it could be clicked.
    of(ui.welcome.rulesButton)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(ui.rules.panel->isVisible());
}

TEST_F(AccessibleTest, TheQuestionAndTheAnswersAreReadWithTheKeysOfTheirPlaces)
{
    startGame();
    showQuestion();
    EXPECT_EQ(role(ui.play.questionText), QAccessible::StaticText);
    EXPECT_EQ(name(ui.play.questionText), ui.play.questionText->caption());
    EXPECT_FALSE(name(ui.play.questionText).isEmpty());
    const QString places[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    for (int layout : {1, 3, 8}) {
        w.window->board().applyLayout(layout);
        // Layout 1: A B / C D; layout 3: C D / A B; layout 8: D B / C A.
        const std::map<int, std::array<int, 4>> placeOf = {{1, {0, 1, 2, 3}}, {3, {2, 3, 0, 1}}, {8, {3, 1, 2, 0}}};
        for (std::size_t answer = 0; answer < 4; ++answer) {
            Label* field = ui.play.answerFields[answer];
            EXPECT_EQ(role(field), QAccessible::Button);
            EXPECT_EQ(name(field), QStringLiteral("Antwort %1: %2").arg(places[placeOf.at(layout)[answer]], field->shownText()))
                << "layout " << layout;
        }
    }
}

TEST_F(AccessibleTest, PointsScoreAndVerdictAreReadAsTheyChange)
{
    startGame();
    showQuestion();
    EXPECT_EQ(role(ui.play.pointsToWin), QAccessible::StaticText);
    EXPECT_EQ(name(ui.play.pointsToWin), QStringLiteral("zu gewinnende Punkte: 60"));
    EXPECT_EQ(name(ui.play.scoreText), QStringLiteral("Punkte: 0"));
    tick(5);
    EXPECT_EQ(name(ui.play.pointsToWin), QStringLiteral("zu gewinnende Punkte: 59,5"));

    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    EXPECT_EQ(name(ui.play.scoreText), QStringLiteral("Punkte: 59,5"));
    EXPECT_EQ(name(ui.play.rightVerdict), QStringLiteral("Richtig"));
    EXPECT_EQ(name(ui.play.wrongVerdict), QStringLiteral("Falsch"));
    EXPECT_FALSE(of(ui.play.rightVerdict)->state().invisible);
    EXPECT_TRUE(of(ui.play.wrongVerdict)->state().invisible);

    const QString question = name(ui.play.questionText), answer = name(ui.play.answerFields[0]);
    game.transitionTick(); // the next question comes into the fields
    EXPECT_NE(name(ui.play.questionText), question);
    EXPECT_EQ(name(ui.play.questionText), ui.play.questionText->caption());
    EXPECT_NE(name(ui.play.answerFields[0]), answer);
}

TEST_F(AccessibleTest, TheJokersAreButtonsThatSayWhenTheyAreBlocked)
{
    startGame();
    showQuestion();
    EXPECT_EQ(role(ui.play.leftJoker), QAccessible::Button);
    EXPECT_EQ(name(ui.play.leftJoker), QStringLiteral("50/50-Joker links"));
    EXPECT_EQ(name(ui.play.rightJoker), QStringLiteral("50/50-Joker rechts"));
    EXPECT_EQ(of(ui.play.leftJoker)->text(QAccessible::Description), QStringLiteral("Joker setzen"));
    EXPECT_FALSE(of(ui.play.leftJoker)->state().disabled);
    ASSERT_TRUE(clickLikePlayer(ui.play.rightJoker));
    EXPECT_TRUE(of(ui.play.leftJoker)->state().disabled);
    EXPECT_TRUE(of(ui.play.rightJoker)->state().invisible);
}

TEST_F(AccessibleTest, TheTickAndTheCrossAreReadToo)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    QStringList marks;
    for (Image* mark : ui.play.verdictMarks)
        if (mark->isVisible()) {
            EXPECT_EQ(role(mark), QAccessible::Graphic);
            marks << name(mark);
        }
    marks.sort();
    EXPECT_EQ(marks, (QStringList{QStringLiteral("falsche Antwort"), QStringLiteral("richtige Antwort")}));
}

} // namespace
