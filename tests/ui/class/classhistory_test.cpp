// A Klassenquiz played to its end by real phones, then looked back on as a teacher finds it:
// Statistik lists it as a game of its own kind, its Rückblick shows for each round how many of
// the class chose each answer, the rounds most got wrong with a cross, and the ranking beside;
// "Verlauf löschen" takes it away. The score file stays as it was throughout.
#include "gameplay.h"
#include "answerorders.h"
#include "classroom.h"
#include "classview.h"
#include "gamehistory.h"
#include "phoneclient.h"
#include "reviewpanel.h"
#include "roomclock.h"
#include <QFile>
#include <QRegularExpression>
#include <QListWidget>
#include <QTest>

namespace {

QByteArray scoreBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

struct ClassHistoryWindow : GamePlay {
    // The room's time moves a tenth at each tick of the window's clock, as the test ticks it.
    ClassRoom& room = [](ClassRoom& r) -> ClassRoom& {
        r.setClock(RoomClock::stepped());
        return r;
    }(w.window->classRoom());
    std::map<QString, std::unique_ptr<PhoneClient>> phones;
    std::vector<ClassQuestion> asked; // the rounds as the room asked them

    void press(Qt::Key key)
    {
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
    }
    void join(const QString& name)
    {
        phones[name] = std::make_unique<PhoneClient>(room.port());
        ASSERT_TRUE(phones[name]->joinAs(room.roomCode(), name)) << name.toStdString();
    }
    // The phone taps answer `a` (0 is the right one) of the room's round.
    void tap(const QString& name, int a)
    {
        PhoneClient& p = *phones[name];
        const QJsonObject round = p.waitForRound(room.round());
        const std::size_t before = p.received.size();
        p.answer(room.round(), p.slotOf(round, room.currentRound().question.answers[std::size_t(a)]));
        ASSERT_FALSE(p.waitFor(QStringLiteral("taken"), before).isEmpty()) << name.toStdString();
    }
    void tickClock(int tenths)
    {
        for (int i = 0; i < tenths; ++i)
            w.window->classView().clockTick();
    }
    // Round 1: Mia right, the two others wrong, and Dana joins meanwhile; round 2: all right but
    // Dana; rounds 3 to 20 run out of time.
    void playClassGame()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        press(Qt::Key_F3);
        ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
        for (const char* name : {"Mia", "<b>Bert</b>", "Cleo"})
            join(QString::fromUtf8(name));
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        tap(QStringLiteral("Mia"), 0);
        join(QStringLiteral("Dana")); // plays from round 2
        tap(QStringLiteral("<b>Bert</b>"), 1);
        tap(QStringLiteral("Cleo"), 1);
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
        asked.push_back(room.currentRound());
        press(Qt::Key_Return);
        for (const char* name : {"Mia", "<b>Bert</b>", "Cleo"})
            tap(QString::fromUtf8(name), 0);
        tap(QStringLiteral("Dana"), 2);
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
        asked.push_back(room.currentRound());
        for (int round = 3; round <= 20; ++round) {
            press(Qt::Key_Return);
            tickClock(300);
            ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict) << round;
            asked.push_back(room.currentRound());
        }
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::Welcome);
    }
    // Anna's single game, lost in round 1 when the time ran out.
    void playSingleGame()
    {
        startGame(QStringLiteral("Anna"));
        showQuestion();
        tick(300);
        w.window->rounds().endScreenTick();
        ASSERT_EQ(ui.screens->current(), Screen::EndOfGame);
        press(Qt::Key_Return); // "Noch mal": the menu with "Start"
        ASSERT_EQ(ui.screens->current(), Screen::Welcome);
    }
    // Statistik, and on it the game of that row opened by Enter.
    void openRueckblick(int row)
    {
        if (!ui.statistics.panel->isVisible()) {
            ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
            press(Qt::Key_S);
        }
        ASSERT_TRUE(ui.statistics.panel->isVisible());
        ui.statistics.games->setFocus();
        ui.statistics.games->setCurrentIndex(ui.statistics.games->model()->index(row, 0));
        QTest::keyClick(ui.statistics.games, Qt::Key_Return);
        ASSERT_TRUE(ui.review.panel->isVisible());
    }
    // "Paris · 12" at each place of the board, as round `round` showed its answers.
    std::array<QString, 4> byPlace(int round, const std::array<int, 4>& counts) const
    {
        const ClassQuestion& q = asked[std::size_t(round - 1)];
        std::array<QString, 4> shown;
        for (int a = 0; a < 4; ++a)
            shown[std::size_t(AnswerOrders::slotOf(q.layout, a))] =
                QStringLiteral("%1 · %2").arg(q.question.answers[std::size_t(a)]).arg(counts[std::size_t(a)]);
        return shown;
    }
};

TEST_F(ClassHistoryWindow, TheClassRueckblickShowsHowTheClassAnsweredEachRound)
{
    playSingleGame();
    const QByteArray scoreFileBefore = scoreBytes(w.scoreFile()); // Anna's game in it
    playClassGame();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    press(Qt::Key_S);
    const QAbstractItemModel* list = ui.statistics.games->model();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->index(0, 1).data().toString(), QStringLiteral("Klassenquiz · 4 Mitspieler"));
    EXPECT_EQ(list->index(0, 3).data().toString(), QStringLiteral("20"));
    EXPECT_EQ(list->index(1, 1).data().toString(), QStringLiteral("Anna"));
    // The figures are Anna's single game alone, and no child's name is there to choose.
    EXPECT_EQ(ui.statistics.figures[0]->caption(), QStringLiteral("Spiele: 1"));
    EXPECT_EQ(ui.statistics.figures[4]->caption(), QStringLiteral("Meist erreichte Runde: 1"));
    ASSERT_EQ(ui.statistics.playerChoice->count(), 2);
    EXPECT_EQ(ui.statistics.playerChoice->itemText(1), QStringLiteral("Anna"));
    openRueckblick(0);

    ReviewList* rounds = ui.review.rounds;
    ASSERT_EQ(rounds->rowsShown(), 20);
    struct Line {
        int round;
        const char* chosen;
        ReviewRow::Mark mark;
        std::array<int, 4> counts;
        const char* note;
    };
    const Line lines[] = {
        {1, "1 von 3 richtig", ReviewRow::Mark::Cross, {1, 2, 0, 0}, "1 von 3 richtig."},
        {2, "3 von 4 richtig", ReviewRow::Mark::Tick, {3, 0, 1, 0}, "3 von 4 richtig."},
        {3, "0 von 4 richtig", ReviewRow::Mark::Cross, {0, 0, 0, 0}, "0 von 4 richtig. 4 ohne Antwort."},
        {20, "0 von 4 richtig", ReviewRow::Mark::Cross, {0, 0, 0, 0}, "0 von 4 richtig. 4 ohne Antwort."},
    };
    for (const Line& l : lines) {
        const ReviewRow* row = rounds->row(l.round - 1);
        const Question& q = asked[std::size_t(l.round - 1)].question;
        EXPECT_EQ(row->text(ReviewColumn::Question), q.text) << l.round;
        EXPECT_EQ(row->text(ReviewColumn::Right), q.answers[0]) << l.round;
        EXPECT_EQ(row->text(ReviewColumn::Chosen), QString::fromUtf8(l.chosen)) << l.round;
        EXPECT_EQ(row->mark(), l.mark) << l.round;
        rounds->choose(l.round - 1);
        EXPECT_EQ(ui.review.details->caption(), QStringLiteral("Runde %1 · %2").arg(l.round).arg(q.category));
        EXPECT_EQ(ui.review.details->note(), QString::fromUtf8(l.note)) << l.round;
        EXPECT_EQ(ui.review.details->answersByPlace(), byPlace(l.round, l.counts)) << l.round;
    }

    // The ranking beside the rounds, the names as typed.
    const QListWidget* ranking = ui.review.ranking;
    EXPECT_TRUE(ui.screens->shows(ranking));
    ASSERT_EQ(ranking->count(), 4);
    EXPECT_TRUE(ranking->item(0)->text().startsWith(QStringLiteral("1. Mia – "))) << ranking->item(0)->text().toStdString();
    // With the phone's usual round trip, measured on this computer's loopback.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" Punkte · 2 richtig · Umlaufzeit [0-9]+ ms$"))
                    .match(ranking->item(0)->text()).hasMatch()) << ranking->item(0)->text().toStdString();
    QStringList names;
    for (int i = 1; i < 4; ++i)
        names << ranking->item(i)->text();
    EXPECT_EQ(names.filter(QStringLiteral(". <b>Bert</b> – ")).size(), 1) << names.join('\n').toStdString();

    // Anna's Rückblick afterwards has a single game's columns again, and no ranking.
    press(Qt::Key_Escape);
    openRueckblick(1);
    EXPECT_FALSE(ui.screens->shows(ranking));
    ASSERT_EQ(ui.review.rounds->rowsShown(), 1);
    EXPECT_EQ(ui.review.rounds->row(0)->columns().size(), ReviewColumns.size());
    EXPECT_EQ(ui.review.rounds->row(0)->text(ReviewColumn::Chosen), QStringLiteral("Zeit abgelaufen"));
    EXPECT_EQ(scoreBytes(w.scoreFile()), scoreFileBefore);
}

TEST_F(ClassHistoryWindow, VerlaufLoeschenTakesTheClassGameAway)
{
    const QByteArray scoreFileBefore = scoreBytes(w.scoreFile());
    playClassGame();
    openRueckblick(0);
    press(Qt::Key_Escape);
    ASSERT_TRUE(ui.statistics.panel->isVisible());
    ASSERT_TRUE(ui.statistics.clearButton->isEnabled()) << "a class game alone can be cleared";
    ASSERT_TRUE(clickLikePlayer(ui.statistics.clearButton));
    ASSERT_TRUE(clickLikePlayer(ui.statistics.confirmButton));
    EXPECT_EQ(ui.statistics.games->model()->rowCount(), 0);
    EXPECT_TRUE(w.window->history().games().empty());
    EXPECT_EQ(scoreBytes(w.scoreFile()), scoreFileBefore);
}

} // namespace
