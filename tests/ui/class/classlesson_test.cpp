// A lesson through the real window, as a teacher plays it with real phones on the room's real
// port: the lobby's choices by keys and clicks, Mehr Zeit on the list of names, a round without a
// clock ended by Enter, and the bell that ends the game after the rounds played.
#include "classplay.h"
#include "nameitems.h"
#include "gamehistory.h"
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray lessonFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

struct ClassLesson : ClassPlay {
    QString resultsPath = w.dir.filePath(QStringLiteral("Stunde.csv"));

    void tabTo(QWidget* part)
    {
        for (int i = 0; i < 30 && ui.window->focusWidget() != part; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(ui.window->focusWidget(), part);
    }
    void openStatistik()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
        press(Qt::Key_S);
        ASSERT_TRUE(ui.statistics.panel->isVisible());
    }
};

// The bell after round 7, while round 8 is open: their end screen, "Ergebnisse speichern…", a
// ranking and a CSV of 7 rounds, and Statistik's entry of 7 rounds "vorzeitig beendet".
TEST_F(ClassLesson, JaAfterRoundSevenLeavesARankingACsvAndAStatistikEntryOfSevenRounds)
{
    w.window->classView().setFileDialogs({[this] { return resultsPath; }});
    open(Way::F3);
    PhoneClient& anna = join(QStringLiteral("Anna"));
    join(QStringLiteral("Bert"));
    press(Qt::Key_Return);
    for (int round = 1; round <= 7; ++round) {
        ASSERT_EQ(room.round(), round);
        tap(QStringLiteral("Anna"), answer(0));
        tap(QStringLiteral("Bert"), answer(1));
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict) << round;
        press(Qt::Key_Return);
    }
    ASSERT_EQ(room.round(), 8);
    tap(QStringLiteral("Anna"), answer(0)); // round 8's 500 points do not count
    press(Qt::Key_Escape);
    ASSERT_EQ(ui.screens->current(), Screen::ClassQuit);
    press(Qt::Key_Return); // "Ja"

    // The bell, too, tells the bonus first.
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    EXPECT_EQ(ui.klass.message->caption(), QStringLiteral("Vorzeitig beendet nach 7 Runden."));
    // 5 x 60 + 2 x 100 points at once, and 2 x 250 for the jokers left.
    EXPECT_EQ(ui.klass.podium[0]->caption(), QStringLiteral("1. Anna – 1000 Punkte"));
    ASSERT_EQ(ui.klass.ranking->count(), 2);
    EXPECT_EQ(ui.klass.ranking->item(1)->text(), QStringLiteral("2. Bert – 500 Punkte"));
    EXPECT_EQ(anna.waitFor(QStringLiteral("end")).value("points").toString(), QStringLiteral("1000"));
    EXPECT_TRUE(ui.notice->text().startsWith(QStringLiteral("Vorzeitig beendet nach 7 Runden. Das Klassenquiz ist aus.")));

    ASSERT_TRUE(clickLikePlayer(ui.klass.saveButton));
    const QByteArray csv = lessonFile(resultsPath);
    EXPECT_TRUE(csv.contains("\"Runde 7 Antwort\"")) << csv.left(400).toStdString();
    EXPECT_FALSE(csv.contains("\"Runde 8 Antwort\""));
    EXPECT_TRUE(csv.contains("\"Anna\";\"1000,0\";\"7\"")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\"Bert\";\"500,0\";\"0\"")) << csv.toStdString();

    press(Qt::Key_Escape);
    ASSERT_EQ(ui.screens->current(), Screen::Welcome);
    openStatistik();
    const QAbstractItemModel* list = ui.statistics.games->model();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->index(0, 1).data().toString(), QStringLiteral("Klassenquiz · 2 Mitspieler · vorzeitig beendet"));
    EXPECT_EQ(list->index(0, 3).data().toString(), QStringLiteral("7"));
    ui.statistics.games->setFocus();
    ui.statistics.games->setCurrentIndex(list->index(0, 0));
    QTest::keyClick(ui.statistics.games, Qt::Key_Return);
    ASSERT_TRUE(ui.review.panel->isVisible());
    EXPECT_EQ(ui.review.rounds->rowsShown(), 7);
    ASSERT_EQ(ui.review.ranking->count(), 3);
    EXPECT_EQ(ui.review.ranking->item(0)->text(), QStringLiteral("Vorzeitig beendet nach 7 Runden"));
    // With the round trip the room measured for Anna's phone on this computer's loopback.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1\\. Anna – 1000 Punkte · 7 richtig · Umlaufzeit [0-9]+ ms$"))
                    .match(ui.review.ranking->item(1)->text()).hasMatch())
        << ui.review.ranking->item(1)->text().toStdString();
}

// By keys alone: Kolibrix's own in 5 rounds, the round table's bands spread over them, and
// "Richtig zählt": each right answer wins its round's start points however late.
TEST_F(ClassLesson, FiveRoundsOfRichtigZaehltChosenByKeys)
{
    open(Way::F3);
    const LessonParts& l = ui.klass.lesson;
    EXPECT_TRUE(ui.screens->shows(l.bankRounds));
    EXPECT_FALSE(ui.screens->shows(l.setRounds));
    EXPECT_FALSE(ui.screens->shows(l.order));
    EXPECT_EQ(l.bankRounds->currentText(), QStringLiteral("20"));
    EXPECT_EQ(l.scoring->currentText(), QStringLiteral("Schnell und richtig"));
    join(QStringLiteral("Anna"));
    ASSERT_NO_FATAL_FAILURE(tabTo(l.bankRounds));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(l.bankRounds->currentText(), QStringLiteral("5"));
    ASSERT_NO_FATAL_FAILURE(tabTo(l.scoring));
    press(Qt::Key_Down);
    EXPECT_EQ(l.scoring->currentText(), QStringLiteral("Richtig zählt"));
    press(Qt::Key_Return); // "Los geht's"
    ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
    const int bands[] = {4, 8, 12, 16, 20};
    const char* startPoints[] = {"60", "100", "200", "500", "1000"};
    for (int round = 1; round <= 5; ++round) {
        ASSERT_EQ(room.round(), round);
        EXPECT_EQ(room.currentRound().band, bands[round - 1]);
        EXPECT_EQ(ui.play.pointsToWin->caption(), QString::fromLatin1(startPoints[round - 1])) << round;
        tickClock(250);
        EXPECT_EQ(ui.play.pointsToWin->caption(), QString::fromLatin1(startPoints[round - 1])) << round;
        tap(QStringLiteral("Anna"), answer(0));
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
        press(Qt::Key_Return);
    }
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    EXPECT_EQ(ui.klass.podium[0]->caption(), QStringLiteral("1. Anna – 2360 Punkte")); // 1860 and 500 for the jokers
    EXPECT_EQ(w.window->history().games().front().roundReached, 5);
}

// "Richtig zählt" with equal points: the faster stands first, on the end screen and in the CSV.
TEST_F(ClassLesson, RichtigZaehltPutsTheFasterFirstOnEqualPointsAlsoInTheCsv)
{
    w.window->classView().setFileDialogs({[this] { return resultsPath; }});
    open(Way::F3);
    join(QStringLiteral("Anna"));
    join(QStringLiteral("Bert"));
    ui.klass.lesson.bankRounds->setCurrentIndex(0); // 5 rounds
    ui.klass.lesson.scoring->setCurrentIndex(1);
    press(Qt::Key_Return);
    for (int round = 1; round <= 5; ++round) {
        tickClock(10);
        tap(QStringLiteral("Bert"), answer(0));
        tickClock(40);
        tap(QStringLiteral("Anna"), answer(0));
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
        press(Qt::Key_Return);
    }
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    EXPECT_EQ(ui.klass.podium[0]->caption(), QStringLiteral("1. Bert – 2360 Punkte"));
    EXPECT_EQ(ui.klass.podium[1]->caption(), QStringLiteral("2. Anna – 2360 Punkte"));
    ASSERT_TRUE(clickLikePlayer(ui.klass.saveButton));
    const QByteArray csv = lessonFile(resultsPath);
    ASSERT_TRUE(csv.contains("\"Anna\"") && csv.contains("\"Bert\"")) << csv.toStdString();
    EXPECT_LT(csv.indexOf("\"Bert\""), csv.indexOf("\"Anna\""));
}

// "Mehr Zeit" (M) on the chosen name: 1,5 times, twice, the class's time again; the phone then
// counts down its own time.
TEST_F(ClassLesson, MehrZeitOnTheChosenNameGivesThatPhoneItsOwnLongerClock)
{
    open(Way::F3);
    join(QStringLiteral("Anna"));
    PhoneClient& bert = join(QStringLiteral("Bert"));
    ui.klass.players->setCurrentRow(1);
    const std::pair<const char*, const char*> steps[] = {
        {"Bert · Mehr Zeit 1,5×", "Bert: Mehr Zeit 1,5×"},
        {"Bert · Mehr Zeit 2×", "Bert: Mehr Zeit 2×"},
        {"Bert", "Bert: normale Zeit"},
    };
    for (const auto& [line, said] : steps) {
        press(Qt::Key_M);
        EXPECT_EQ(listed(), (QStringList{QStringLiteral("Anna"), QString::fromUtf8(line)}));
        EXPECT_EQ(ui.notice->text(), QString::fromUtf8(said));
    }
    ASSERT_TRUE(clickLikePlayer(ui.klass.lesson.extraTimeButton));
    EXPECT_EQ(listed().last(), QStringLiteral("Bert · Mehr Zeit 1,5×"));
    press(Qt::Key_Return);
    EXPECT_EQ(bert.waitForRound(1).value("left").toInt(), 450);
    EXPECT_TRUE(ui.screens->shows(ui.play.timeBar)); // the class's 30 seconds
    tickClock(300);
    EXPECT_EQ(ui.screens->current(), Screen::ClassQuestion); // Bert's time runs on
    tickClock(150);
    EXPECT_EQ(ui.screens->current(), Screen::ClassVerdict);
}

// A name as wide as names come, with Mehr Zeit: the line still says whose it is, the words after
// the name give way, cut with "…", and a screen reader hears the line whole.
TEST_F(ClassLesson, AWideNameWithMehrZeitKeepsItsFirstLettersInTheLobby)
{
    const QString wide(20, QLatin1Char('W'));
    open(Way::F3);
    join(wide);
    ui.klass.players->setCurrentRow(0);
    press(Qt::Key_M);
    QListWidgetItem* item = ui.klass.players->item(0);
    EXPECT_EQ(item->text(), wide + QStringLiteral(" · Mehr Zeit 1,5×"));
    const QString drawn = NameItems::drawnText(ui.klass.players, item);
    SCOPED_TRACE(drawn.toStdString());
    EXPECT_LE(QFontMetrics(ui.klass.players->font()).horizontalAdvance(drawn), ui.klass.players->viewport()->width());
    EXPECT_TRUE(drawn.startsWith(QChar(0x2068) + QStringLiteral("WWW")));
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("…")));
}

// "Ohne Uhr": no clock on the board or the phones; the round ends when the teacher presses Enter.
TEST_F(ClassLesson, OhneUhrWaitsUntilTheTeacherPressesEnter)
{
    open(Way::Click);
    PhoneClient& anna = join(QStringLiteral("Anna"));
    join(QStringLiteral("Bert"));
    ui.klass.lesson.scoring->setCurrentIndex(2);
    EXPECT_EQ(ui.klass.lesson.scoring->currentText(), QStringLiteral("Ohne Uhr"));
    ASSERT_TRUE(clickLikePlayer(ui.klass.goButton));
    EXPECT_FALSE(anna.waitForRound(1).value("clock").toBool(true));
    EXPECT_TRUE(ui.screens->shows(ui.klass.lesson.endRoundButton));
    EXPECT_FALSE(ui.screens->shows(ui.klass.countdown)); // no seconds to count
    EXPECT_FALSE(ui.screens->shows(ui.play.timeBar)); // nor an hourglass running down
    tap(QStringLiteral("Anna"), answer(0));
    tickClock(600);
    EXPECT_EQ(ui.screens->current(), Screen::ClassQuestion);
    EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("60"));
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    EXPECT_FALSE(ui.screens->shows(ui.klass.lesson.endRoundButton));
    EXPECT_EQ(room.players().front().points, 600);
    press(Qt::Key_Return); // the next round, ended by a click this time
    ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
    ASSERT_TRUE(clickLikePlayer(ui.klass.lesson.endRoundButton));
    EXPECT_EQ(ui.screens->current(), Screen::ClassVerdict);
}

} // namespace
