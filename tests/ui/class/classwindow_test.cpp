// Journeys through a Klassenquiz in the real window, with real phones (QWebSocket clients) on the
// real server: opened from the new-game panel by click, by F3 and by Tab; phones join, one is
// removed; the rounds with how many have answered, P, Esc and "Nein"; the verdicts with the counts
// and the five best; the end with the ranking and the results saved; then the menu with the port
// closed, the score file as it was, the class game in the history apart from the single games,
// and a single game as ever.
#include "classplay.h"
#include "listeningport.h"
#include "fullscreen.h"
#include "gamehistory.h"
#include "historystatistics.h"
#include <QFile>
#include <QMimeData>
#include <QTest>

namespace {

struct Journey {
    const char* name;
    Way way;
    QStringList names;  // the phones that join, in this order
    QString removed;    // the name removed in the lobby; empty: none
    bool askAndStay;    // Esc during round 1, then "Nein" by Esc
    bool sound;
};

void PrintTo(const Journey& j, std::ostream* os) { *os << j.name; }

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

struct ClassJourneys : ClassPlay, ::testing::WithParamInterface<Journey> {
    QString resultsPath = w.dir.filePath(QStringLiteral("Klasse 7b.csv"));
};

TEST_P(ClassJourneys, FromTheNewGamePanelToTheEndAndBackToASingleGame)
{
    const Journey& j = GetParam();
    ui.newGame.soundBox->setChecked(j.sound);
    w.window->classView().setFileDialogs({[this] { return resultsPath; }});
    const QByteArray scoreFileBefore = fileBytes(w.scoreFile());
    const std::size_t gamesBefore = w.window->history().games().size();
    open(j.way);

    // The lobby: the address as text and as QR code, the room's code, the names as they join.
    ASSERT_TRUE(room.isOpen());
    EXPECT_EQ(ui.klass.address->caption(), room.address());
    EXPECT_TRUE(room.address().startsWith(QStringLiteral("http://"))) << room.address().toStdString();
    EXPECT_EQ(ui.klass.qrCode->text(), room.address());
    EXPECT_GT(ui.klass.qrCode->modules(), 20);
    EXPECT_EQ(ui.klass.code->caption(), QStringLiteral("Raumcode: ") + room.roomCode());
    EXPECT_EQ(ui.klass.playerCount->caption(), QStringLiteral("0 Mitspieler"));
    for (const QString& name : j.names)
        join(name);
    EXPECT_EQ(listed(), j.names);
    EXPECT_EQ(ui.klass.playerCount->caption(), QStringLiteral("%1 Mitspieler").arg(j.names.size()));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("%1 Mitspieler").arg(j.names.size()));
    QStringList playing = j.names;
    if (!j.removed.isEmpty()) {
        ui.klass.players->setCurrentRow(int(j.names.indexOf(j.removed)));
        ASSERT_TRUE(clickLikePlayer(ui.klass.removeButton));
        ASSERT_EQ(ui.screens->current(), Screen::ClassRemove); // it asks: removed, or kept out too
        EXPECT_EQ(ui.klass.removalList->currentItem()->text(), j.removed);
        ASSERT_TRUE(clickLikePlayer(ui.klass.banButton));
        ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
        playing.removeAll(j.removed);
        EXPECT_EQ(listed(), playing);
        EXPECT_EQ(ui.klass.playerCount->caption(), QStringLiteral("%1 Mitspieler").arg(playing.size()));
        EXPECT_FALSE(phones[j.removed]->waitFor(QStringLiteral("removed")).isEmpty());
        PhoneClient again(room.port());
        again.join(room.roomCode(), j.removed);
        EXPECT_FALSE(again.waitFor(QStringLiteral("refused")).isEmpty());
        EXPECT_EQ(listed(), playing);
    }

    // Round 1 on the board; the line follows the answers.
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
    EXPECT_EQ(ui.play.roundNumber->caption(), QStringLiteral("1"));
    EXPECT_EQ(ui.play.questionText->caption(), room.currentRound().question.text);
    EXPECT_TRUE(ui.screens->shows(ui.play.timeBar));
    const QString of = QString::number(playing.size());
    EXPECT_EQ(ui.klass.answered->caption(), QStringLiteral("0 von %1 haben geantwortet.").arg(of));
    EXPECT_TRUE(ui.screens->shows(ui.klass.countdown));
    EXPECT_EQ(ui.klass.countdown->caption(), QStringLiteral("30"));
    EXPECT_TRUE(ui.notice->text().startsWith(QStringLiteral("Runde 1, "))) << ui.notice->text().toStdString();
    tap(playing[0], answer(0));
    EXPECT_EQ(ui.klass.answered->caption(), QStringLiteral("1 von %1 hat geantwortet.").arg(of));
    const QString pointsAtStart = ui.play.pointsToWin->caption();
    tickClock(1);
    EXPECT_EQ(ui.klass.countdown->caption(), QStringLiteral("30")); // 29,9 seconds are left
    tickClock(9);
    EXPECT_EQ(ui.klass.countdown->caption(), QStringLiteral("29"));
    tickClock(5);
    EXPECT_EQ(ui.klass.countdown->caption(), QStringLiteral("29"));
    EXPECT_NE(ui.play.pointsToWin->caption(), pointsAtStart);
    // P holds the clock and frees it; Esc asks, and Esc again is "Nein".
    press(Qt::Key_P);
    EXPECT_TRUE(room.isPaused());
    EXPECT_TRUE(ui.screens->shows(ui.klass.paused));
    const int heldAt = room.tenths();
    tickClock(5);
    EXPECT_EQ(room.tenths(), heldAt);
    press(Qt::Key_P);
    EXPECT_FALSE(room.isPaused());
    if (j.askAndStay) {
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuit);
        EXPECT_TRUE(ui.screens->shows(ui.klass.confirmationText));
        EXPECT_EQ(ui.klass.confirmationText->caption(), QStringLiteral("Klassenquiz beenden?"));
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        EXPECT_FALSE(room.isPaused());
        EXPECT_TRUE(room.isOpen());
    }
    for (qsizetype i = 1; i < playing.size(); ++i)
        tap(playing[i], answer(1));

    // The verdict: the right answer marked, the counts under the fields, the five best.
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    EXPECT_TRUE(ui.screens->shows(ui.play.verdictMarks[0]) || ui.screens->shows(ui.play.verdictMarks[1])
                || ui.screens->shows(ui.play.verdictMarks[2]) || ui.screens->shows(ui.play.verdictMarks[3]));
    EXPECT_EQ(ui.klass.counts[0]->count(), 1);
    EXPECT_EQ(ui.klass.counts[1]->count(), playing.size() - 1);
    EXPECT_EQ(ui.klass.counts[2]->count(), 0);
    EXPECT_TRUE(ui.screens->shows(ui.klass.counts[3]));
    EXPECT_TRUE(ui.klass.topFive[0]->caption().startsWith(QStringLiteral("1. %1 – ").arg(playing[0])))
        << ui.klass.topFive[0]->caption().toStdString();
    EXPECT_TRUE(ui.klass.topFive[1]->caption().endsWith(QStringLiteral("Punkte (+0)")))
        << ui.klass.topFive[1]->caption().toStdString();
    EXPECT_EQ(w.fakes.cues.played, j.sound ? QStringList{QStringLiteral("falsch.vkx")} : QStringList());
    EXPECT_TRUE(ui.notice->text().startsWith(QStringLiteral("Richtig ist: %1.").arg(answer(0))));

    // Rounds 2 to 20 run out of time; Enter goes on after each.
    for (int round = 2; round <= 20; ++round) {
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion) << round;
        EXPECT_EQ(ui.play.roundNumber->caption(), QString::number(round));
        tickClock(300);
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict) << round;
    }
    press(Qt::Key_Return);
    // Nobody used a joker: the bonus for two, a step of its own before the podium.
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    EXPECT_TRUE(ui.klass.bonusText->caption().startsWith(QStringLiteral("+500 für ")))
        << ui.klass.bonusText->caption().toStdString();
    press(Qt::Key_Return);

    // The end: the first places large, the whole ranking, the results saved.
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    EXPECT_TRUE(ui.klass.podium[0]->caption().startsWith(QStringLiteral("1. %1 – ").arg(playing[0])));
    EXPECT_EQ(ui.klass.ranking->count(), playing.size());
    if (j.sound)
        EXPECT_EQ(w.fakes.cues.played.last(), QStringLiteral("fertig.vkx"));
    ASSERT_TRUE(clickLikePlayer(ui.klass.saveButton));
    const QByteArray csv = fileBytes(resultsPath);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF\"Name\";\"Punkte\";\"Richtige\"")) << csv.left(60).toStdString();
    EXPECT_TRUE(csv.contains(("\"" + playing[0] + "\"").toUtf8()));
    EXPECT_EQ(ui.klass.message->caption(), QStringLiteral("Gespeichert: ") + resultsPath);

    // Back in the menu: the port closed, nothing of the class game kept by the single game's files.
    const int port = room.port();
    EXPECT_TRUE(listensOn(port));
    press(Qt::Key_Escape);
    ASSERT_EQ(ui.screens->current(), Screen::Welcome);
    EXPECT_FALSE(room.isOpen());
    EXPECT_FALSE(listensOn(port));
    EXPECT_EQ(fileBytes(w.scoreFile()), scoreFileBefore);
    // The class game is in the history as one of its own kind, and no single game came with it.
    const std::vector<GameSummary> listed = w.window->history().games();
    ASSERT_EQ(listed.size(), gamesBefore + 1);
    EXPECT_TRUE(listed.front().classGame);
    EXPECT_EQ(listed.front().players, playing.size());
    EXPECT_EQ(HistoryStatistics::compute(w.window->history(), QString(), 20).games, 0);
    const std::optional<QuestionBoxes> boxes = w.window->history().boxes();
    ASSERT_TRUE(boxes.has_value());
    EXPECT_TRUE(boxes->asked().isEmpty());

    expectASingleGameAsEver();
}

// "zurück" in the lobby: the room closes, every phone is told, and the screen reader is not told
// of a lobby with no players as it goes.
TEST_F(ClassPlay, ZurueckInTheLobbyClosesTheRoomWithoutTellingItsEmptying)
{
    open(Way::F3);
    PhoneClient& anna = join(QStringLiteral("Anna"));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("1 Mitspieler"));
    press(Qt::Key_Escape);
    ASSERT_EQ(ui.screens->current(), Screen::Welcome);
    EXPECT_FALSE(room.isOpen());
    EXPECT_FALSE(anna.waitFor(QStringLiteral("closed")).isEmpty());
    EXPECT_EQ(ui.notice->text(), QStringLiteral("1 Mitspieler"));
}

// "Ja" to "Klassenquiz beenden?" in round 1, before any verdict, once by a click and once by keys:
// there is nothing to keep, the room closes and every phone is told, the menu comes back, and a
// single game plays as ever.
TEST_F(ClassPlay, JaBeforeTheFirstVerdictClosesTheRoomAndKeepsNothing)
{
    const QByteArray scoreFileBefore = fileBytes(w.scoreFile());
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "a click" : "keys");
        open(Way::F3);
        PhoneClient& anna = join(QStringLiteral("Anna"));
        join(QStringLiteral("Bert"));
        press(Qt::Key_Return); // "Los geht's"
        tap(QStringLiteral("Anna"), answer(0));
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        const int port = room.port();
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuit);
        if (byClick)
            ASSERT_TRUE(clickLikePlayer(ui.klass.confirmButton));
        else
            press(Qt::Key_Return); // the question's first part, "Ja", has the focus
        ASSERT_EQ(ui.screens->current(), Screen::Welcome);
        EXPECT_FALSE(room.isOpen());
        EXPECT_FALSE(listensOn(port));
        EXPECT_EQ(anna.waitFor(QStringLiteral("closed")).value("reason").toString(), QStringLiteral("Der Raum ist geschlossen."));
        EXPECT_TRUE(w.window->history().games().empty());
        phones.clear();
    }
    EXPECT_EQ(fileBytes(w.scoreFile()), scoreFileBefore);
    expectASingleGameAsEver();
}

// A set dropped on the window during a Klassenquiz is never taken: no "Eigene Fragen" covers the
// lobby, the board or the verdict while the class's clock runs.
TEST_F(ClassPlay, ADropDuringTheKlassenquizIsNotTaken)
{
    const QString set = w.dir.filePath(QStringLiteral("Quiz.csv"));
    QFile file(set);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;Paris;Lyon;X;Y\n");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(set)});
    const auto expectRefused = [&](Screen screen) {
        SCOPED_TRACE(int(screen));
        ASSERT_EQ(ui.screens->current(), screen);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ui.window, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ui.window, &dropped);
        EXPECT_EQ(ui.screens->current(), screen);
        EXPECT_FALSE(ui.sets.panel->isVisible());
    };
    open(Way::F3);
    join(QStringLiteral("Anna"));
    expectRefused(Screen::ClassLobby);
    press(Qt::Key_Return); // "Los geht's"
    expectRefused(Screen::ClassQuestion);
    tickClock(10);
    tap(QStringLiteral("Anna"), answer(0));
    expectRefused(Screen::ClassVerdict);
}

const Journey Journeys[] = {
    {"ByClickThreePhonesOneRemovedEscAndNein", Way::Click, {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo")},
     QStringLiteral("Bert"), true, true},
    {"ByF3TwoPhonesSoundOff", Way::F3, {QStringLiteral("Jörg"), QStringLiteral("<b>Emil</b>")}, QString(), false, false},
    {"ByTabThreePhones", Way::Tab, {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("=1+1")}, QString(), true, true},
};

INSTANTIATE_TEST_SUITE_P(Klassenquiz, ClassJourneys, ::testing::ValuesIn(Journeys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
