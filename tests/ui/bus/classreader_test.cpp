// What a screen reader reads and hears of the Klassenquiz through the desktop's accessibility bus,
// with real phones joining on the room's real port: the lobby read with its address and the number
// of players, each join heard with the new number; a round heard with its question and answers,
// its verdict read with how many chose each answer and heard with the right answer.
#include "../class/classplay.h"
#include "screenreader.h"
#include <QRegularExpression>
#include <QTest>

namespace {

struct ClassReaderTest : ClassPlay {
    void SetUp() override
    {
        ClassPlay::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
        // The clock stands at the round's first tenth: the test moves time by hand.
        QObject::connect(&room, &ClassRoom::roundStarted, ui.timers.classClock, &QTimer::stop);
    }
    // A key goes by the reader first when it listens: it comes in through the event loop.
    void pressAndWaitFor(Qt::Key key, Screen screen)
    {
        press(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ui.screens->current() == screen; }, 10000));
    }
    void openWithTwoPlayers()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        ASSERT_TRUE(clickLikePlayer(ui.klass.startButton));
        join(QStringLiteral("Anna"));
        join(QStringLiteral("Bert"));
    }
    // What the reader reads below the window, role and name, in its order.
    static QStringList readOut()
    {
        QStringList read;
        for (const ReadNode& node : ScreenReader::tree())
            if (node.depth > 0)
                read << node.role + QStringLiteral(": ") + node.name;
        return read;
    }
    static void expectReadInARow(const QStringList& read, const QStringList& parts)
    {
        const qsizetype at = read.indexOf(parts.first());
        ASSERT_GE(at, 0) << read.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(read.mid(at, parts.size()), parts) << read.join(QLatin1Char('\n')).toStdString();
    }
};

// Seed 7 asks "Wie heißt der Hauptpreis der Filmfestspiele von Cannes?" in round 1, the right
// answer "Goldene Palme" at the fourth place.
const QStringList CannesByPlace = {
    QStringLiteral("push button: Antwort 1: Goldener Löwe"), QStringLiteral("push button: Antwort 2: Goldener Bär"),
    QStringLiteral("push button: Antwort 3: Goldene Muschel"), QStringLiteral("push button: Antwort 4: Goldene Palme"),
};

TEST_F(ClassReaderTest, TheLobbyTheRoundAndTheVerdictAreReadInTheOrderOfTheirPlaces)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoPlayers());
    const QString where = room.address();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^http://[0-9.]+:%1/\\?code=%2$").arg(room.port()).arg(room.roomCode()))
                    .match(where)
                    .hasMatch())
        << where.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), {
        QStringLiteral("panel: Klassenquiz"),
        QStringLiteral("image: Kolibrix"),
        QStringLiteral("panel: Klassenquiz"),
        QStringLiteral("label: Klassenquiz"),
        QStringLiteral("label: Adresse: ") + where,
        QStringLiteral("image: QR-Code der Adresse"),
        QStringLiteral("label: Raumcode: ") + room.roomCode(),
        QStringLiteral("label: Handy ins selbe WLAN, Code scannen oder die Adresse öffnen."),
        QStringLiteral("check box: Bilder auf den Handys"),
        QStringLiteral("label: 2 Mitspieler"),
        QStringLiteral("list: Mitspieler"),
        QStringLiteral("list item: Anna"),
        QStringLiteral("list item: Bert"),
        // The teams beside the players: none chosen.
        QStringLiteral("label: Teams:"),
        QStringLiteral("combo box: keine"),
        QStringLiteral("list: Teams"),
        QStringLiteral("list item: keine"),
        QStringLiteral("list item: 2 Teams"),
        QStringLiteral("list item: 3 Teams"),
        QStringLiteral("list item: 4 Teams"),
        QStringLiteral("list item: 5 Teams"),
        QStringLiteral("list item: 6 Teams"),
        // The lesson's choices: Kolibrix's own in 20 rounds, as fast as right.
        QStringLiteral("label: Runden:"),
        QStringLiteral("combo box: 20"),
        QStringLiteral("list: Runden"),
        QStringLiteral("list item: 5"),
        QStringLiteral("list item: 10"),
        QStringLiteral("list item: 20"),
        QStringLiteral("label: Punkte:"),
        QStringLiteral("combo box: Schnell und richtig"),
        QStringLiteral("list: Punkte"),
        QStringLiteral("list item: Schnell und richtig"),
        QStringLiteral("list item: Richtig zählt"),
        QStringLiteral("list item: Ohne Uhr"),
        QStringLiteral("push button: Entfernen"),
        QStringLiteral("push button: Mehr Zeit"),
        QStringLiteral("push button: Los geht's"),
        QStringLiteral("push button: zurück"),
    }));

    pressAndWaitFor(Qt::Key_Return, Screen::ClassQuestion);
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), QStringList{
        QStringLiteral("panel: Klassenquiz: Frage"),
        QStringLiteral("image: Kolibrix"),
        QStringLiteral("label: Runde 1"),
        QStringLiteral("label: Kategorie: Film"),
        QStringLiteral("label: zu gewinnende Punkte: 60"),
        QStringLiteral("label: Sekunden: 30"),
        QStringLiteral("label: Wie heißt der Hauptpreis der Filmfestspiele von Cannes?"),
    } + CannesByPlace + QStringList{QStringLiteral("label: 0 von 2 haben geantwortet.")}));

    tap(QStringLiteral("Anna"), QStringLiteral("Goldene Palme"));
    tap(QStringLiteral("Bert"), QStringLiteral("Goldener Löwe"));
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), {
        QStringLiteral("panel: Klassenquiz: Auflösung"),
        QStringLiteral("image: Kolibrix"),
        QStringLiteral("label: Runde 1"),
        QStringLiteral("label: Wie heißt der Hauptpreis der Filmfestspiele von Cannes?"),
        CannesByPlace[0], QStringLiteral("label: 1 Stimme"),
        CannesByPlace[1], QStringLiteral("label: 0 Stimmen"),
        CannesByPlace[2], QStringLiteral("label: 0 Stimmen"),
        CannesByPlace[3], QStringLiteral("image: richtige Antwort"), QStringLiteral("label: 1 Stimme"),
        QStringLiteral("label: 1. Anna – 60 Punkte (+60)"),
        QStringLiteral("label: 2. Bert – 0 Punkte (+0)"),
        QStringLiteral("push button: Entfernen"),
        QStringLiteral("label: 2 von 2 haben geantwortet."),
        QStringLiteral("push button: Weiter"),
    }));
}

// The lobby's boxes are read with their prompts: the desktop's bus names a box by its value, and a
// reader says the label that names it first.
TEST_F(ClassReaderTest, TheLobbysChoicesAreReadWithTheirPrompts)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoPlayers());
    const QStringList said = ScreenReader::labelled();
    for (const QString& box : {QStringLiteral("Runden:, combo box, 20"), QStringLiteral("Punkte:, combo box, Schnell und richtig")})
        EXPECT_TRUE(said.contains(box)) << box.toStdString() << " among\n" << said.join(u'\n').toStdString();
}

// Every screen of a Klassenquiz: each part read has a name (no empty line of the five best, no
// empty message), and none is a line.
TEST_F(ClassReaderTest, EveryScreenOfTheKlassenquizReadsOnlyNamedParts)
{
    const auto check = [](const char* screen) {
        const QList<ReadNode> nodes = ScreenReader::tree();
        EXPECT_GT(nodes.size(), 2) << screen;
        for (const ReadNode& node : nodes) {
            EXPECT_FALSE(node.name.trimmed().isEmpty()) << screen << ": a " << node.role.toStdString() << " without a name";
            EXPECT_NE(node.role, QStringLiteral("separator")) << screen;
        }
    };
    ASSERT_NO_FATAL_FAILURE(openWithTwoPlayers());
    check("lobby");
    pressAndWaitFor(Qt::Key_Return, Screen::ClassQuestion);
    check("round");
    pressAndWaitFor(Qt::Key_Escape, Screen::ClassQuit);
    check("Klassenquiz beenden?");
    pressAndWaitFor(Qt::Key_Escape, Screen::ClassQuestion);
    tickClock(300);
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    check("verdict");
    for (int round = 2; round <= 20; ++round) {
        pressAndWaitFor(Qt::Key_Return, Screen::ClassQuestion);
        tickClock(300);
    }
    pressAndWaitFor(Qt::Key_Return, Screen::ClassBonus);
    check("bonus");
    pressAndWaitFor(Qt::Key_Return, Screen::ClassEnd);
    check("end");
}

// Opening the lobby, each phone that joins, the round and the verdict: each heard as it comes.
// The reader asks a notice for its words when it sees it appear, so each step waits until the
// reader has heard it.
TEST_F(ClassReaderTest, TheLobbyTheRoundAndTheVerdictAreHeardAsTheyCome)
{
    NoticeListener listener;
    ASSERT_TRUE(listener.ready());
    ASSERT_TRUE(listener.hearsTheGame([&] { ui.notice->announce(QStringLiteral("Hallo")); }));
    const qsizetype before = listener.heard(0).size();
    const auto heardOneMore = [&] { listener.heard(int(listener.heard(0).size() + 1)); };

    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.klass.startButton));
    heardOneMore();
    const QString where = room.address();
    join(QStringLiteral("Anna"));
    heardOneMore();
    join(QStringLiteral("Bert"));
    heardOneMore();
    pressAndWaitFor(Qt::Key_Return, Screen::ClassQuestion);
    heardOneMore();
    tap(QStringLiteral("Anna"), QStringLiteral("Goldene Palme"));
    tap(QStringLiteral("Bert"), QStringLiteral("Goldener Löwe"));
    heardOneMore();

    const QStringList expected = {
        QStringLiteral("Klassenquiz. Adresse: %1. Raumcode: %2. 0 Mitspieler.").arg(where, room.roomCode()),
        QStringLiteral("1 Mitspieler"),
        QStringLiteral("2 Mitspieler"),
        QStringLiteral("Runde 1, Film: Wie heißt der Hauptpreis der Filmfestspiele von Cannes? Antwort 1: Goldener Löwe "
                       "Antwort 2: Goldener Bär Antwort 3: Goldene Muschel Antwort 4: Goldene Palme"),
        QStringLiteral("Richtig ist: Goldene Palme. 1 von 2 richtig. Vorn: Anna mit 60 Punkten."),
    };
    EXPECT_EQ(listener.heard(0).mid(before), expected);
}

// "Anna kommt zurück?" is read first, where it stands left of the title, with its two buttons;
// "Entfernen" asks on a panel read as its own, the names, the hint and the three buttons.
TEST_F(ClassReaderTest, TheHostsQuestionsAboutSeatsAreReadWithTheirButtons)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoPlayers());
    phones[QStringLiteral("Anna")]->socket.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room.players().front().connected; }, 5000));
    PhoneClient other(room.port());
    other.join(room.roomCode(), QStringLiteral("Anna"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.screens->shows(ui.klass.returning); }, 5000));
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), {
        QStringLiteral("panel: Klassenquiz"),
        QStringLiteral("panel: Mitspieler kommt zurück"),
        QStringLiteral("label: Anna kommt zurück?"),
        QStringLiteral("push button: Ja"),
        QStringLiteral("push button: Nein"),
        QStringLiteral("image: Kolibrix"),
    }));
    ui.klass.players->setCurrentRow(1);
    ASSERT_TRUE(clickLikePlayer(ui.klass.removeButton));
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), {
        QStringLiteral("panel: Mitspieler entfernen"), // the stage, by the screen's name
        QStringLiteral("panel: Mitspieler entfernen"),
        QStringLiteral("label: Mitspieler entfernen"),
        QStringLiteral("list: Mitspieler"),
        QStringLiteral("list item: Anna (nicht verbunden)"),
        QStringLiteral("list item: Bert"),
        QStringLiteral("label: Entfernt: der Name kann als neuer Mitspieler wieder herein. "
                       "Ausgesperrt: der Name kommt in diesem Raum nicht wieder herein."),
        QStringLiteral("push button: Entfernen"),
        QStringLiteral("push button: Aussperren"),
        QStringLiteral("push button: zurück"),
    }));
}

// With teams: each team's name field is read by its number and name, the players' lines with
// their team, and the verdict's teams' lines in the order of their ranking after the five best.
TEST_F(ClassReaderTest, TeamsAreReadByNameInTheLobbyAndOnTheVerdict)
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.klass.startButton));
    ui.teams.count->setCurrentIndex(1); // 2 Teams
    for (const auto& [name, team] : {std::pair{QStringLiteral("Anna"), 2}, std::pair{QStringLiteral("Bert"), 1}}) {
        phones[name] = std::make_unique<PhoneClient>(room.port());
        phones[name]->send({{"type", "join"}, {"code", room.roomCode()}, {"name", name}, {"team", team}});
        phones[name]->token = phones[name]->waitFor(QStringLiteral("welcome")).value("token").toString();
        ASSERT_FALSE(phones[name]->token.isEmpty());
    }
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), {
        QStringLiteral("list: Mitspieler"),
        QStringLiteral("list item: Anna · Team Blau"),
        QStringLiteral("list item: Bert · Team Rot"),
        QStringLiteral("label: Teams:"),
        QStringLiteral("combo box: 2 Teams"),
    }));
    const QStringList read = readOut();
    EXPECT_TRUE(read.contains(QStringLiteral("text: Name von Team 1"))) << read.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("text: Name von Team 2"))) << read.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(read.contains(QStringLiteral("text: Name von Team 3")));
    EXPECT_TRUE(read.contains(QStringLiteral("push button: Team wechseln"))) << read.join(QLatin1Char('\n')).toStdString();

    pressAndWaitFor(Qt::Key_Return, Screen::ClassQuestion);
    tap(QStringLiteral("Anna"), QStringLiteral("Goldene Palme"));
    tap(QStringLiteral("Bert"), QStringLiteral("Goldener Löwe"));
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(readOut(), {
        QStringLiteral("label: 1. Team Blau – 60 Punkte"),
        QStringLiteral("label: 2. Team Rot – 0 Punkte"),
        QStringLiteral("label: 1. Anna – 60 Punkte (+60)"),
        QStringLiteral("label: 2. Bert – 0 Punkte (+0)"),
        QStringLiteral("push button: Entfernen"),
    }));
}

} // namespace
