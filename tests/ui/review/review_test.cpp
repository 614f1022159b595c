// The look back on the last game through the real window: where its button is and is not, the
// lines of a game lost in round 3, "zurück" onto the same end screen, and the key R.
#include "gameplay.h"
#include "reviewlist.h"
#include "reviewpanel.h"
#include "reviewrow.h"
#include "stagescaling.h"
#include <QAccessible>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <map>

namespace {

struct Review : GamePlay {
    Image* button() const { return ui.welcome.reviewButton; }
    bool open() const { return ui.review.panel->isVisible(); }
    void endScreen() { w.window->rounds().endScreenTick(); }
    void pressR(QWidget* where, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(where, Qt::Key_R, mod); }

    // What a player saw of a round: the question and the answers as the fields showed them.
    struct Seen { QString question; std::array<QString, 4> answers; };
    Seen seen() const
    {
        Seen s{ui.play.questionText->shownText(), {}};
        for (std::size_t i = 0; i < 4; ++i)
            s.answers[i] = ui.play.answerFields[i]->shownText();
        return s;
    }
    // Round 1 right after 2.3 s, round 2 right after 15.1 s, a wrong answer in round 3 after 8.7 s.
    std::vector<Seen> loseInRoundThree()
    {
        std::vector<Seen> rounds;
        // The name typed into the box.
        EXPECT_TRUE(clickLikePlayer(ui.welcome.startButton));
        ui.newGame.nameBox->setFocus();
        QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("Anna"));
        EXPECT_TRUE(clickLikePlayer(ui.newGame.okButton));
        const int tenths[] = {23, 151, 87};
        for (int round = 1; round <= 3; ++round) {
            showQuestion();
            rounds.push_back(seen());
            tick(tenths[round - 1]);
            EXPECT_TRUE(clickLikePlayer(ui.play.answerFields[round < 3 ? 0 : 2]));
        }
        return rounds;
    }
    // Which of the stage's parts the player sees, by name.
    std::map<QString, bool> visibleParts() const
    {
        std::map<QString, bool> parts;
        for (QWidget* part : ui.stage->findChildren<QWidget*>())
            parts[part->objectName()] = part->isVisible();
        return parts;
    }
};

TEST_F(Review, TheButtonIsNotThereBeforeAGameHasEnded)
{
    EXPECT_FALSE(button()->isVisible()); // the welcome screen
    pressR(w.window.get());
    EXPECT_FALSE(open());
    startGame();
    showQuestion();
    EXPECT_FALSE(button()->isVisible()); // during a game
    pressR(w.window.get());
    EXPECT_FALSE(open());
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    EXPECT_FALSE(button()->isVisible()); // the game is over, the end screen not yet shown
    pressR(w.window.get());
    EXPECT_FALSE(open());
    endScreen();
    EXPECT_TRUE(button()->isVisible());
    EXPECT_EQ(widgetUnderPointer(button()), button());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button());
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Rückblick"));
}

TEST_F(Review, ItListsTheRoundsOfAGameLostInRoundThree)
{
    const std::vector<Seen> rounds = loseInRoundThree();
    endScreen();
    ASSERT_TRUE(clickLikePlayer(button()));
    ASSERT_TRUE(open());
    // Where the rules and the info panel lie, as large, over the menu row.
    EXPECT_EQ(QRectF(ui.review.panel->twipsLeft(), ui.review.panel->twipsTop(), ui.review.panel->twipsWidth(), ui.review.panel->twipsHeight()),
              QRectF(0, 1680, 9375, 5055));
    EXPECT_EQ(ui.review.heading->caption(), QStringLiteral("Rückblick"));
    EXPECT_FALSE(clickLikePlayer(ui.welcome.playAgainButton));

    ReviewList* list = ui.review.rounds;
    ASSERT_EQ(list->rowsShown(), 3);
    const struct { const char* category; const char* points; const char* time; ReviewRow::Mark mark; int chosen; } lines[] = {
        {"Film", "57,7", "2,3 s", ReviewRow::Mark::Tick, 0},
        {"Musik", "44,9", "15,1 s", ReviewRow::Mark::Tick, 0},
        {"Geschichte", "0", "8,7 s", ReviewRow::Mark::Cross, 2},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const ReviewRow* row = list->row(i);
        const auto& line = lines[i];
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(row->text(ReviewColumn::Round), QString::number(i + 1));
        EXPECT_EQ(row->text(ReviewColumn::Category), QString::fromUtf8(line.category));
        EXPECT_EQ(row->text(ReviewColumn::Question), rounds[i].question);
        EXPECT_EQ(row->text(ReviewColumn::Chosen), rounds[i].answers[line.chosen]);
        EXPECT_EQ(row->text(ReviewColumn::Right), rounds[i].answers[0]);
        EXPECT_EQ(row->text(ReviewColumn::Points), QString::fromUtf8(line.points));
        EXPECT_EQ(row->text(ReviewColumn::Time), QString::fromUtf8(line.time));
        EXPECT_EQ(row->text(ReviewColumn::Joker), QString());
        EXPECT_EQ(row->mark(), line.mark);
        EXPECT_TRUE(row->accessibleName().startsWith(QStringLiteral("Runde %1, %2. ").arg(i + 1).arg(QString::fromUtf8(line.category))));
    }
    EXPECT_TRUE(list->row(2)->accessibleName().contains(QStringLiteral("falsch. Richtig ist: ") + rounds[2].answers[0]));
    EXPECT_TRUE(list->row(0)->accessibleName().contains(QStringLiteral(", richtig.")));
    // A screen reader meets a list of rounds, each an item that speaks its whole line.
    QAccessibleInterface* spokenList = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* spokenRow = QAccessible::queryAccessibleInterface(list->row(2));
    ASSERT_TRUE(spokenList && spokenRow);
    EXPECT_EQ(spokenList->role(), QAccessible::List);
    EXPECT_EQ(spokenRow->role(), QAccessible::ListItem);
    EXPECT_EQ(spokenRow->text(QAccessible::Name), list->row(2)->accessibleName());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.review.panel)->text(QAccessible::Name), QStringLiteral("Rückblick"));
    QAccessibleInterface* back = QAccessible::queryAccessibleInterface(ui.review.backButton);
    EXPECT_EQ(back->role(), QAccessible::Button);
    EXPECT_EQ(back->text(QAccessible::Name), QStringLiteral("zurück"));
    for (int i = 3; i < ReviewList::Lines; ++i)
        EXPECT_FALSE(list->row(i)->isVisible()) << i;
    EXPECT_FALSE(list->scrollBar()->isVisible()); // three rounds fit
    // Each round chosen by the keys shows beneath the list its four answers as the board showed
    // them; round 1 is chosen as the list opens.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::keyClick(w.window.get(), Qt::Key_Down);
        ASSERT_EQ(list->chosen(), i);
        std::array<QString, 4> shown = ui.review.details->answersByPlace(), seen = rounds[std::size_t(i)].answers;
        std::sort(shown.begin(), shown.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(shown, seen) << i + 1;
    }
}

// Every text of every column is laid out whole, none is cut short behind an ellipsis, and the
// pointer resting on a row needs to show nothing more.
TEST_F(Review, NoTextOfTwentyRoundsIsCutShort)
{
    startGame();
    playRightUntil(20);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    endScreen();
    ASSERT_TRUE(clickLikePlayer(button()));
    ReviewList* list = ui.review.rounds;
    ASSERT_EQ(list->rowsShown(), 20);
    for (int i = 0; i < 20; ++i) {
        ReviewRow* row = list->row(i);
        for (const ReviewColumnLook& look : ReviewColumns) {
            QString laid;
            for (const WrappedText::Line& line : row->lines(look.column))
                laid += line.text;
            EXPECT_EQ(laid, row->text(look.column)) << i << " " << look.heading;
            EXPECT_FALSE(laid.contains(QChar(0x2026))) << i << " " << look.heading;
        }
        const QPoint onQuestion = row->lines(ReviewColumn::Question).front().glyphs.center().toPoint();
        QHelpEvent help(QEvent::ToolTip, onQuestion, row->mapToGlobal(onQuestion));
        QCoreApplication::sendEvent(row, &help);
        EXPECT_FALSE(QToolTip::isVisible()) << i;
    }
}

// Every heading stands whole in its column in the window and at the
// full-screen scales of common screens: "Punkte" keeps its "P".
TEST_F(Review, TheHeadingsStandWholeInTheirColumnsAtEveryScale)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    endScreen();
    ASSERT_TRUE(clickLikePlayer(button()));
    ReviewList* list = ui.review.rounds;
    for (double scale : {1.0, 768.0 / 457, 1024.0 / 457, 1080.0 / 457, 1200.0 / 457, 1440.0 / 457, 2160.0 / 457}) {
        SCOPED_TRACE(scale);
        StageScaling::apply(ui.window, scale);
        const QFont headings = ReviewRow::lineFont(list->font(), list->lineHeight(), true);
        for (const ReviewColumnLook& look : ReviewColumns)
            EXPECT_LE(QFontMetricsF(headings).horizontalAdvance(QString::fromUtf8(look.heading)), list->headingRect(look).width())
                << look.heading;
    }
    StageScaling::apply(ui.window, 1.0);
}

// A past game's rounds, kept without the board's layout, show their own answers from A to D.
TEST_F(Review, APastGamesRoundShowsItsOwnAnswersBeneathTheList)
{
    loseInRoundThree();
    endScreen();
    RoundRecord past;
    past.round = 1;
    past.category = QStringLiteral("Film");
    past.question = QStringLiteral("Wer führte Regie?");
    past.answers = {QStringLiteral("Steven Spielberg"), QStringLiteral("George Lucas"), QStringLiteral("Ridley Scott"), QStringLiteral("James Cameron")};
    past.chosen = 1;
    past.jokerUsed = true;
    past.removed = {false, false, true, true};
    w.window->review().showRounds({past});
    ASSERT_TRUE(open());
    QTest::keyClick(w.window.get(), Qt::Key_Down);
    const ReviewDetails* details = ui.review.details;
    EXPECT_EQ(details->answersByPlace(), past.answers);
    EXPECT_EQ(details->note(), QStringLiteral("Falsch beantwortet. Der Joker nahm „Ridley Scott“ und „James Cameron“ weg."));
}

// A joker used on a shuffled board: the details show and say as taken away the two answers the
// joker took (B "Beta" and D "Delta"), wherever the layout put them; A "Alpha" was given, right.
struct ShuffledJoker {
    int layout;
    std::array<const char*, 4> byPlace; // top left, top right, bottom left, bottom right
};

TEST_F(Review, TheJokersTwoAnswersAreMarkedWhereTheShuffledBoardShowedThem)
{
    const ShuffledJoker layouts[] = {
        {2, {"Gamma", "Alpha", "Beta", "Delta"}}, {3, {"Gamma", "Delta", "Alpha", "Beta"}},
        {4, {"Gamma", "Delta", "Beta", "Alpha"}}, {5, {"Alpha", "Beta", "Delta", "Gamma"}},
        {6, {"Beta", "Alpha", "Gamma", "Delta"}}, {7, {"Delta", "Gamma", "Beta", "Alpha"}},
        {8, {"Delta", "Beta", "Gamma", "Alpha"}},
    };
    const QColor gone(24, 24, 24); // a taken answer's field, darker than the others
    for (const ShuffledJoker& l : layouts) {
        SCOPED_TRACE(l.layout);
        RoundRecord r;
        r.round = 4;
        r.category = QStringLiteral("Tiere");
        r.question = QStringLiteral("Welches?");
        r.answers = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("Delta")};
        r.layout = l.layout;
        r.chosen = 0;
        r.jokerUsed = true;
        r.removed = {false, true, false, true};
        w.window->review().showRounds({r});
        ASSERT_TRUE(open());
        ReviewDetails* details = ui.review.details;
        QStringList spoken;
        const QImage shot = details->grab().toImage();
        for (int place = 0; place < 4; ++place) {
            const QString answer = QString::fromUtf8(l.byPlace[std::size_t(place)]);
            const bool taken = answer == QStringLiteral("Beta") || answer == QStringLiteral("Delta");
            EXPECT_EQ(details->answersByPlace()[std::size_t(place)], answer) << place;
            EXPECT_EQ(details->removedAt(place), taken) << place;
            spoken << answer + (answer == QStringLiteral("Alpha") ? QStringLiteral(", richtig") : QString())
                    + (taken ? QStringLiteral(", vom Joker weggenommen") : QString());
            // The field as painted: the answers fill the right two thirds, two by two.
            const int left = shot.width() / 3 + (place % 2) * (shot.width() * 2 / 3) / 2;
            const int top = (place / 2) * shot.height() / 2;
            int goneDots = 0;
            for (int y = top; y < top + shot.height() / 2; ++y)
                for (int x = left; x < left + shot.width() / 3; ++x)
                    goneDots += shot.pixelColor(x, y) == gone;
            EXPECT_EQ(goneDots > 100, taken) << "place " << place << ": " << goneDots;
        }
        EXPECT_TRUE(details->accessibleName().endsWith(QStringLiteral("Die Antworten: ") + spoken.join(QStringLiteral("; ")) + u'.'))
            << details->accessibleName().toStdString();
        EXPECT_EQ(details->note(), QStringLiteral("Richtig beantwortet. Der Joker nahm „Beta“ und „Delta“ weg."));
        ui.screens->close(Screen::Review);
    }
}

TEST_F(Review, ZurueckLeavesTheEndScreenAsItWas)
{
    loseInRoundThree();
    endScreen();
    const std::map<QString, bool> before = visibleParts();
    const QImage looked = ui.stage->grab().toImage();
    ASSERT_TRUE(clickLikePlayer(button()));
    endScreen(); // the end screen's timer goes on beneath the panel
    endScreen();
    EXPECT_TRUE(open());
    ASSERT_TRUE(clickLikePlayer(ui.review.backButton));
    EXPECT_FALSE(open());
    EXPECT_EQ(visibleParts(), before);
    EXPECT_EQ(ui.stage->grab().toImage(), looked);
    EXPECT_TRUE(ui.timers.endScreen->isActive());
    EXPECT_EQ(widgetUnderPointer(ui.welcome.playAgainButton), ui.welcome.playAgainButton);
}

TEST_F(Review, TheButtonStaysUntilTheNextOkAndThenShowsTheNewGame)
{
    loseInRoundThree();
    endScreen();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    EXPECT_TRUE(button()->isVisible()); // the welcome screen still offers the last game
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    EXPECT_FALSE(clickLikePlayer(button())); // beneath the new-game panel
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    EXPECT_FALSE(button()->isVisible());
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[3]));
    endScreen();
    ASSERT_TRUE(clickLikePlayer(button()));
    ASSERT_EQ(ui.review.rounds->rowsShown(), 1);
    EXPECT_EQ(ui.review.rounds->row(0)->mark(), ReviewRow::Mark::Cross);
}

TEST_F(Review, RPressedOnTheEndScreenOpensItAndNowhereElse)
{
    loseInRoundThree();
    endScreen();
    pressR(w.window.get(), Qt::ControlModifier);
    EXPECT_FALSE(open());
    // With another panel open over the end screen the key does nothing.
    ASSERT_TRUE(clickLikePlayer(ui.welcome.rulesButton));
    pressR(w.window.get());
    EXPECT_FALSE(open());
    ASSERT_TRUE(clickLikePlayer(ui.rules.backButton));
    pressR(w.window.get());
    EXPECT_TRUE(open());
    EXPECT_EQ(ui.review.rounds->rowsShown(), 3);
    const QString name = ui.newGame.nameBox->text();
    // The name box hid with its panel at "OK" and gave up the keys: letters go nowhere now.
    EXPECT_NE(w.window->focusWidget(), ui.newGame.nameBox);
    pressR(ui.newGame.nameBox); // again, even at the hidden box: the panel stays, no letter goes anywhere
    EXPECT_EQ(name, QStringLiteral("Anna"));
    EXPECT_TRUE(open());
    EXPECT_EQ(ui.newGame.nameBox->text(), name);
    ASSERT_TRUE(clickLikePlayer(ui.review.backButton));
    pressR(w.window.get(), Qt::ShiftModifier);
    EXPECT_TRUE(open());
    QTest::keyClick(w.window.get(), Qt::Key_Escape); // Esc is its "zurück"
    EXPECT_FALSE(open());

    // On the new-game panel an R is a letter of the name.
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ui.newGame.nameBox->setText(QStringLiteral("Pete"));
    ui.newGame.nameBox->setFocus();
    ui.newGame.nameBox->end(false);
    QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("R"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("PeteR"));
    EXPECT_FALSE(open());
}

} // namespace
