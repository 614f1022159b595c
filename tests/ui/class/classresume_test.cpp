// "Klassenquiz fortsetzen?" in the real window: a room written down by a real room with real
// phones (QWebSocket clients) on a real port, kept in the window's history file as if the game
// had gone down; the welcome screen asks, "Ja" (J) opens the same room again and a phone's token
// takes its seat with its points, "Nein" (N) keeps the rounds played as a class game, a damaged
// room is never offered, and a port taken meanwhile is said and the next one offered.
#include "gamehistory.h"
#include "phoneclient.h"
#include "roomfixture.h"
#include "testwindow.h"
#include "classresume.h"
#include "classroom.h"
#include "classview.h"
#include "screenstate.h"
#include <QSignalSpy>
#include <QTcpServer>

namespace {

struct ClassResumeTest : ::testing::Test {
    TestWindow w{7};
    Elements& ui = w.ui;
    // The window's room moves a tenth at each tick of its clock.
    void SetUp() override { w.window->classRoom().setClock(RoomClock::stepped()); }

    // Anna right after 1,5 s in round 1 (58,5 points), Ben wrong; round 2 open, nobody answered.
    void playRoundOne()
    {
        Random random(3);
        ClassRoom before(random);
        before.setClock(RoomClock::stepped());
        ASSERT_TRUE(before.open(fixedRounds()));
        for (const char* name : {"Anna", "Ben"}) {
            phones.push_back(std::make_unique<PhoneClient>(before.port()));
            ASSERT_TRUE(phones.back()->joinAs(before.roomCode(), QString::fromUtf8(name)));
        }
        ASSERT_TRUE(before.start());
        for (int i = 0; i < 15; ++i)
            before.tick();
        for (const auto& [phone, text] : {std::pair{phones[0].get(), "Richtig 1"}, std::pair{phones[1].get(), "Falsch 1 b"}}) {
            const QJsonObject round = phone->waitForRound(1);
            phone->answer(1, phone->slotOf(round, QString::fromUtf8(text)));
            ASSERT_FALSE(phone->waitFor(QStringLiteral("taken")).isEmpty());
        }
        before.next();
        code = before.roomCode();
        port = before.port();
        kept = before.record().write();
        ASSERT_TRUE(w.window->history().storeClassRoom(kept));
        for (const auto& phone : phones)
            tokens << phone->token;
        // The game goes down: the phones lose their connections, the port closes.
        phones.clear();
        before.close();
    }
    void rejoin(PhoneClient& phone, const QString& token)
    {
        phone.token = token;
        phone.send({{"type", "rejoin"}, {"code", code}, {"token", token}});
    }
    // The intro ends; the kept room is looked for.
    void welcome()
    {
        QSignalSpy looked(&w.window->classResume(), &ClassResume::looked);
        ui.screens->close(Screen::Intro);
        ASSERT_TRUE(!looked.isEmpty() || looked.wait(5000));
    }
    QStringList listedNames() const
    {
        QStringList names;
        for (int i = 0; i < ui.klass.players->count(); ++i)
            names << ui.klass.players->item(i)->text();
        return names;
    }
    void press(Qt::Key key)
    {
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
    }

    std::vector<std::unique_ptr<PhoneClient>> phones;
    QString code;
    int port = 0;
    QByteArray kept;
    QStringList tokens;
};

TEST_F(ClassResumeTest, JaOpensTheSameRoomOnItsPortAndEveryTokenTakesItsSeatWithItsPoints)
{
    ASSERT_NO_FATAL_FAILURE(playRoundOne());
    ASSERT_NO_FATAL_FAILURE(welcome());
    ASSERT_EQ(ui.screens->current(), Screen::ClassResume);
    EXPECT_EQ(ui.classResume.question->caption(), QStringLiteral("Klassenquiz fortsetzen? (Kolibrix, Runde 2, 2 Mitspieler)"));
    EXPECT_EQ(ui.notice->text(), QStringLiteral("Klassenquiz fortsetzen? (Kolibrix, Runde 2, 2 Mitspieler)"));
    EXPECT_TRUE(ui.screens->shows(ui.classResume.yesButton));
    // It is answered first: the menu waits, a click where "Start" stood starts nothing.
    EXPECT_FALSE(ui.welcome.startButton->isVisible());
    EXPECT_FALSE(ui.welcome.endButton->isVisible());
    EXPECT_FALSE(clickLikePlayer(ui.welcome.startButton));
    EXPECT_EQ(ui.screens->current(), Screen::ClassResume);
    press(Qt::Key_J);

    ClassRoom& room = w.window->classRoom();
    ASSERT_TRUE(room.isOpen());
    EXPECT_EQ(room.port(), port);
    EXPECT_EQ(room.roomCode(), code);
    EXPECT_EQ(ui.screens->current(), Screen::ClassVerdict);
    EXPECT_EQ(ui.play.roundNumber->caption(), QStringLiteral("1"));
    ASSERT_EQ(room.players().size(), 2u);
    EXPECT_EQ(room.players()[0].points, 585);
    EXPECT_EQ(w.window->history().classRoom(RoomRecord::MaxBytes), kept); // kept until the next round opens

    // Anna's phone comes back by itself with its token; Ben's is still gone.
    PhoneClient anna(port);
    rejoin(anna, tokens[0]);
    EXPECT_EQ(anna.waitFor(QStringLiteral("welcome")).value("name").toString(), QStringLiteral("Anna"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return room.players()[0].connected; }, 5000));
    EXPECT_FALSE(room.players()[1].connected);
    EXPECT_EQ(ui.klass.players->item(1)->text(), QStringLiteral("Ben (nicht verbunden)"));
    // "Weiter": round 2, the round that was open, is played again; the room is written down anew.
    press(Qt::Key_Return);
    EXPECT_EQ(ui.screens->current(), Screen::ClassQuestion);
    EXPECT_EQ(room.round(), 2);
    const QJsonObject round = anna.waitForRound(2);
    ASSERT_FALSE(round.isEmpty());
    anna.answer(2, anna.slotOf(round, QStringLiteral("Richtig 2")));
    EXPECT_FALSE(anna.waitFor(QStringLiteral("taken")).isEmpty());
    // Ben's phone is waited for until the clock runs out; the verdict is written down at once.
    for (int i = 0; i < 300; ++i)
        w.window->classView().clockTick();
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    const std::optional<RoomRecord> now = RoomRecord::read(w.window->history().classRoom(RoomRecord::MaxBytes).value_or(""));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->nextRound(), 3);
    EXPECT_EQ(now->seats[0].player.points, 1185);
}

// Gone down in round 1: the lobby again, with its seats, and "Los geht's" plays round 1.
TEST_F(ClassResumeTest, ARoomGoneDownInItsFirstRoundOpensInTheLobbyAndStartsAgain)
{
    {
        Random random(3);
        ClassRoom before(random);
        ASSERT_TRUE(before.open(fixedRounds()));
        PhoneClient anna(before.port());
        ASSERT_TRUE(anna.joinAs(before.roomCode(), QStringLiteral("Anna")));
        ASSERT_TRUE(before.start());
        ASSERT_TRUE(w.window->history().storeClassRoom(before.record().write()));
        before.close();
    }
    ASSERT_NO_FATAL_FAILURE(welcome());
    EXPECT_EQ(ui.classResume.question->caption(), QStringLiteral("Klassenquiz fortsetzen? (Kolibrix, Runde 1, 1 Mitspieler)"));
    press(Qt::Key_J);
    ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("Anna (nicht verbunden)")});
    press(Qt::Key_Return); // "Los geht's"
    EXPECT_EQ(ui.screens->current(), Screen::ClassQuestion);
    EXPECT_EQ(w.window->classRoom().round(), 1);
}

// The lobby of a room taken up again shows the rounds and the scoring it plays as text: no box
// there pretends to choose. A lobby opened afresh offers the boxes again.
TEST_F(ClassResumeTest, ALobbyTakenUpAgainShowsItsKeptChoicesAndOffersNone)
{
    {
        Random random(3);
        ClassRoom before(random);
        ASSERT_TRUE(before.open(fixedRounds(7)));
        ASSERT_TRUE(before.setScoring(ClassRules::Scoring::RightCounts));
        PhoneClient anna(before.port());
        ASSERT_TRUE(anna.joinAs(before.roomCode(), QStringLiteral("Anna")));
        ASSERT_TRUE(before.start());
        ASSERT_TRUE(w.window->history().storeClassRoom(before.record().write()));
        before.close();
    }
    ASSERT_NO_FATAL_FAILURE(welcome());
    press(Qt::Key_J);
    ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    const LessonParts& l = ui.klass.lesson;
    EXPECT_TRUE(ui.screens->shows(l.roundsPrompt));
    EXPECT_TRUE(ui.screens->shows(l.scoringPrompt));
    for (QWidget* box : std::initializer_list<QWidget*>{l.setRounds, l.bankRounds, l.order, l.scoring})
        EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    ASSERT_TRUE(ui.screens->shows(l.keptRounds));
    ASSERT_TRUE(ui.screens->shows(l.keptScoring));
    EXPECT_EQ(l.keptRounds->shownText(), QStringLiteral("7"));
    EXPECT_EQ(l.keptScoring->shownText(), QStringLiteral("Richtig zählt"));

    press(Qt::Key_Escape); // "zurück": the room closes
    ASSERT_FALSE(w.window->classRoom().isOpen());
    ASSERT_EQ(ui.screens->current(), Screen::Welcome);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.klass.startButton));
    ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    EXPECT_TRUE(l.bankRounds->isVisible());
    EXPECT_TRUE(l.scoring->isVisible());
    EXPECT_EQ(l.scoring->currentText(), QStringLiteral("Schnell und richtig"));
    EXPECT_FALSE(l.keptRounds->isVisible());
    EXPECT_FALSE(l.keptScoring->isVisible());
}

TEST_F(ClassResumeTest, NeinKeepsTheRoundsPlayedAsAClassGameAndForgetsTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(playRoundOne());
    ASSERT_NO_FATAL_FAILURE(welcome());
    ASSERT_EQ(ui.screens->current(), Screen::ClassResume);
    press(Qt::Key_N);
    EXPECT_EQ(ui.screens->current(), Screen::Welcome);
    EXPECT_TRUE(ui.welcome.startButton->isVisible());
    EXPECT_FALSE(w.window->classRoom().isOpen());
    GameHistory& history = w.window->history();
    EXPECT_EQ(history.classRoom(RoomRecord::MaxBytes), std::nullopt);
    const std::vector<GameSummary> games = history.games();
    ASSERT_EQ(games.size(), 1u);
    ASSERT_TRUE(games[0].classGame);
    const std::optional<ClassGame> game = history.classGame(games[0].id);
    ASSERT_TRUE(game);
    ASSERT_EQ(game->rounds.size(), 1u);
    EXPECT_TRUE(game->endedEarly); // "vorzeitig beendet", where the computer went down
    EXPECT_EQ(game->rounds[0].question, QStringLiteral("Frage 1"));
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players[0].name, QStringLiteral("Anna"));
    EXPECT_EQ(game->players[0].points, 585);
    EXPECT_EQ(game->players[1].name, QStringLiteral("Ben"));
    EXPECT_EQ(game->players[1].answers[0].chosen, std::optional<int>(1));
}

TEST_F(ClassResumeTest, ClicksAnswerAsTheKeysDo)
{
    ASSERT_NO_FATAL_FAILURE(playRoundOne());
    ASSERT_NO_FATAL_FAILURE(welcome());
    ASSERT_TRUE(clickLikePlayer(ui.classResume.noButton));
    EXPECT_EQ(ui.screens->current(), Screen::Welcome);
    EXPECT_EQ(w.window->history().classRoom(RoomRecord::MaxBytes), std::nullopt);
}

TEST_F(ClassResumeTest, APortTakenMeanwhileIsSaidAndTheNextFreeOneOffered)
{
    ASSERT_NO_FATAL_FAILURE(playRoundOne());
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, quint16(port)));
    ASSERT_NO_FATAL_FAILURE(welcome());
    ASSERT_TRUE(clickLikePlayer(ui.classResume.yesButton));
    ClassRoom& room = w.window->classRoom();
    EXPECT_FALSE(room.isOpen());
    ASSERT_EQ(ui.screens->current(), Screen::ClassResume);
    const QString said = ui.classResume.question->caption();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Port %1 ist belegt. Auf Port ").arg(port))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("/?code=") + code)) << said.toStdString();
    press(Qt::Key_J);
    ASSERT_TRUE(room.isOpen());
    EXPECT_GT(room.port(), port);
    EXPECT_TRUE(said.contains(QStringLiteral("Auf Port %1 fortsetzen? Die Handys öffnen dann http://").arg(room.port())))
        << said.toStdString();
    EXPECT_EQ(room.roomCode(), code);
}

// Refused, it is forgotten, and the welcome text says why in plain words.
TEST_F(ClassResumeTest, ADamagedOrForeignRoomIsNeverOfferedAndForgotten)
{
    const struct {
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"{\"kind\": \"kolibrix-klassenraum\", \"format\": 1", "Der Klassenraum ist beschädigt."},
        {"[]", "Der Klassenraum ist beschädigt."},
        {"{\"kind\": \"tabelle\", \"format\": 1}", "Das ist kein Klassenraum dieses Spiels."},
        {QByteArray(RoomRecord::MaxBytes + 1, '{'), "Der Klassenraum ist zu groß."},
    };
    for (const auto& [bytes, said] : cases) {
        TestWindow fresh{7};
        ASSERT_TRUE(fresh.window->history().storeClassRoom(bytes));
        QSignalSpy looked(&fresh.window->classResume(), &ClassResume::looked);
        fresh.ui.screens->close(Screen::Intro);
        ASSERT_TRUE(!looked.isEmpty() || looked.wait(5000));
        EXPECT_EQ(fresh.ui.screens->current(), Screen::Welcome);
        EXPECT_EQ(fresh.window->history().classRoom(RoomRecord::MaxBytes), std::nullopt);
        const QString told = QStringLiteral("Ein abgebrochenes Klassenquiz ließ sich nicht fortsetzen: ") + QString::fromUtf8(said);
        EXPECT_EQ(fresh.ui.welcome.greeting->shownText(), told);
        EXPECT_EQ(fresh.ui.notice->text(), told);
    }
    // Nothing kept, nothing said: the welcome text is the game's own.
    ASSERT_NO_FATAL_FAILURE(welcome());
    EXPECT_FALSE(ui.welcome.greeting->shownText().startsWith(QStringLiteral("Ein abgebrochenes")));
}

// Written down as each round opens and after its verdict; the teacher's own ways out forget it.
TEST_F(ClassResumeTest, TheRoomIsKeptWhileItPlaysAndForgottenWhenTheTeacherClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(welcome());
    GameHistory& history = w.window->history();
    ClassRoom& room = w.window->classRoom();
    for (const char* way : {"zurück in the lobby", "Ja to Klassenquiz beenden?"}) {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton)) << way;
        ASSERT_TRUE(clickLikePlayer(ui.klass.startButton)) << way;
        ASSERT_TRUE(room.isOpen()) << way;
        PhoneClient anna(room.port());
        ASSERT_TRUE(anna.joinAs(room.roomCode(), QStringLiteral("Anna"))) << way;
        EXPECT_EQ(history.classRoom(RoomRecord::MaxBytes), std::nullopt) << way; // nothing played yet
        if (QLatin1String(way).startsWith(QLatin1String("zurück"))) {
            press(Qt::Key_Escape);
        } else {
            press(Qt::Key_Return);
            ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion) << way;
            const std::optional<RoomRecord> kept = RoomRecord::read(history.classRoom(RoomRecord::MaxBytes).value_or(""));
            ASSERT_TRUE(kept) << way;
            EXPECT_EQ(kept->code, room.roomCode());
            EXPECT_EQ(kept->nextRound(), 1);
            press(Qt::Key_Escape);
            ASSERT_EQ(ui.screens->current(), Screen::ClassQuit) << way;
            ASSERT_TRUE(clickLikePlayer(ui.klass.confirmButton)) << way;
        }
        EXPECT_FALSE(room.isOpen()) << way;
        EXPECT_EQ(history.classRoom(RoomRecord::MaxBytes), std::nullopt) << way;
        ASSERT_EQ(ui.screens->current(), Screen::Welcome) << way;
    }
}

// A window that goes in the middle of a round (the desktop's session ending with it) leaves the
// room kept, as a crash does.
TEST_F(ClassResumeTest, AWindowClosedInTheMiddleOfARoundKeepsTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(welcome());
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.klass.startButton));
    PhoneClient anna(w.window->classRoom().port());
    ASSERT_TRUE(anna.joinAs(w.window->classRoom().roomCode(), QStringLiteral("Anna")));
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
    const QString path = GameHistory::besideScoreFile(w.scoreFile());
    w.window.reset();
    GameHistory history(path);
    const std::optional<RoomRecord> kept = RoomRecord::read(history.classRoom(RoomRecord::MaxBytes).value_or(""));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->seats.size(), 1u);
}

TEST_F(ClassResumeTest, WithoutARoomKeptTheWelcomeScreenAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(welcome());
    EXPECT_EQ(ui.screens->current(), Screen::Welcome);
}

} // namespace
