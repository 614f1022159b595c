// Wahr/Falsch and Schätzfragen in a class game, played by real WebSocket clients against the real
// server: the places, the jokers refused, the numbers typed and the points by closeness.
#include "answerorders.h"
#include "classresults.h"
#include "kindrounds.h"
#include "roomrecord.h"
#include <QSignalSpy>

namespace {

struct KindsRoom : RoomTest {
    void SetUp() override
    {
        RoomTest::SetUp();
        room.close();
        ASSERT_TRUE(room.open(kindRounds()));
    }
    // Sends a guess and returns the room's word on it: "taken" or "refused".
    QJsonObject guess(PhoneClient& p, const QString& text)
    {
        const std::size_t before = p.received.size();
        p.send({{"type", "guess"}, {"token", p.token}, {"round", room.round()}, {"text", text}});
        QJsonObject reply;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (std::size_t i = before; i < p.received.size(); ++i) {
                const QString type = p.received[i].value("type").toString();
                if (type == "taken" || type == "refused") {
                    reply = p.received[i];
                    return true;
                }
            }
            return false;
        }, 5000)) << text.toStdString();
        return reply;
    }
};

TEST_F(KindsRoom, TheClosestWinsAllWithinTheToleranceAllFartherLessAndNonsenseIsRefused)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    PhoneClient& cem = phone("Cem");
    PhoneClient& dana = phone("Dana");
    QSignalSpy ended(&room, &ClassRoom::roundEnded);
    ASSERT_TRUE(room.start());
    const QJsonObject asked = anna.waitForRound(1);
    EXPECT_EQ(asked.value("kind").toString(), "estimate");
    EXPECT_EQ(asked.value("unit").toString(), "Meter");

    struct Refused {
        const char* typed;
        const char* reason;
    };
    for (const Refused& r : {Refused{"zweihundert", "„zweihundert“ ist keine Zahl."}, Refused{"", "Bitte eine Zahl eingeben."},
                             Refused{"200 Fuß", "„200 Fuß“ ist keine Zahl."}}) {
        const QJsonObject reply = guess(anna, QString::fromUtf8(r.typed));
        EXPECT_EQ(reply.value("type").toString(), "refused") << r.typed;
        EXPECT_EQ(reply.value("reason").toString(), QString::fromUtf8(r.reason));
    }
    const std::size_t beforeTap = anna.received.size();
    anna.answer(1, 0); // a tap is no number
    EXPECT_EQ(anna.waitFor("refused", beforeTap).value("reason").toString(), "Bei dieser Frage wird eine Zahl geschätzt.");
    anna.joker(1, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.received.back().value("reason").toString() == "Bei dieser Frage gibt es keinen 50/50-Joker."; }, 5000));

    // Longer than any number is refused at the door, before the room reads it.
    EXPECT_EQ(guess(anna, QString(41, QLatin1Char('1'))).value("reason").toString(), "bad guess");
    ticks(10);
    EXPECT_EQ(guess(anna, "215,5 Meter").value("guess").toString(), "215,5 Meter"); // within 10 %: all of 59,0
    ticks(10);
    EXPECT_EQ(guess(ben, "260").value("type").toString(), "taken"); // 60 off, 40 beyond the band: 0,8 of 58,0
    EXPECT_EQ(guess(ben, "200").value("reason").toString(), "Du hast in dieser Runde schon geantwortet.");
    EXPECT_EQ(guess(cem, "1.000").value("type").toString(), "taken"); // 1000: nothing
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(guess(dana, "100").value("type").toString(), "taken"); // 100 off, 80 beyond: 0,6 of 58,0
    ASSERT_EQ(ended.count(), 1);

    EXPECT_EQ(player("Anna").points, 590);
    EXPECT_EQ(player("Ben").points, 464);
    EXPECT_EQ(player("Cem").points, 0);
    EXPECT_EQ(player("Dana").points, 348);
    const RoundVerdict v = room.lastVerdict();
    ASSERT_EQ(v.guesses.size(), 4u);
    EXPECT_EQ(v.guesses[0].name, "Anna");
    EXPECT_TRUE(v.guesses[0].closest);
    EXPECT_TRUE(v.guesses[0].right);
    EXPECT_DOUBLE_EQ(v.guesses[0].guess, 215.5);
    EXPECT_EQ(v.guesses[1].name, "Ben");
    EXPECT_FALSE(v.guesses[1].closest);
    EXPECT_EQ(v.guesses[3].name, "Cem");
    EXPECT_EQ(v.counts, (std::array<int, 4>{1, 3, 0, 0})); // within the tolerance, beyond it
    const QJsonObject verdict = ben.waitFor("verdict");
    EXPECT_EQ(verdict.value("guess").toString(), "260 Meter");
    EXPECT_EQ(verdict.value("rightAnswer").toString(), "200 Meter");
    EXPECT_EQ(verdict.value("won").toString(), "46,4");
}

TEST_F(KindsRoom, AFarGuessThatIsTheClosestWinsAll)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ASSERT_FALSE(anna.waitForRound(1).isEmpty());
    EXPECT_EQ(guess(anna, "500").value("type").toString(), "taken");
    EXPECT_EQ(guess(ben, "-900").value("type").toString(), "taken");
    EXPECT_EQ(player("Anna").points, 600);
    EXPECT_EQ(player("Ben").points, 0);
    EXPECT_EQ(player("Anna").rightAnswers(), 0); // the closest, not right
}

TEST_F(KindsRoom, WahrFalschStandsOnTheTopTwoPlacesWithoutAJoker)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ASSERT_FALSE(anna.waitForRound(1).isEmpty());
    guess(anna, "200");
    guess(ben, "200");
    room.next();
    const QJsonObject asked = anna.waitForRound(2);
    EXPECT_EQ(asked.value("kind").toString(), "truefalse");
    const QJsonArray answers = asked.value("answers").toArray();
    EXPECT_EQ(answers[0].toString(), "Wahr");
    EXPECT_EQ(answers[1].toString(), "Falsch");
    const std::size_t beforeTap = anna.received.size();
    anna.answer(2, 2);
    EXPECT_EQ(anna.waitFor("refused", beforeTap).value("reason").toString(), "Diese Antwort gibt es hier nicht.");
    EXPECT_EQ(guess(anna, "1").value("reason").toString(), "Bei dieser Frage wird keine Zahl geschätzt.");
    anna.joker(2, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.received.back().value("reason").toString() == "Bei dieser Frage gibt es keinen 50/50-Joker."; }, 5000));
    tap(anna, "Falsch");
    tap(ben, "Wahr");
    EXPECT_EQ(room.lastVerdict().counts, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(player("Anna").points, 600 + 600);
    room.next();
    EXPECT_EQ(anna.waitForRound(3).value("kind").toString(), "choice");
}

// The rounds chosen in the lobby (how many, in which order) are set anew: Wahr/Falsch keeps its
// places there too, "Wahr" top left and "Falsch" top right, on the board and the phones.
TEST_F(KindsRoom, WahrFalschKeepsItsPlacesInTheRoundsChosenInTheLobby)
{
    ASSERT_TRUE(room.setRounds(kindRounds()));
    const ClassQuestion& trueFalse = room.rounds()[1];
    EXPECT_EQ(AnswerOrders::slotOf(trueFalse.layout, 0), AnswerLayouts::TopRight); // "Falsch", the right one
    EXPECT_EQ(AnswerOrders::slotOf(trueFalse.layout, 1), AnswerLayouts::TopLeft);  // "Wahr"
    EXPECT_EQ(room.rounds()[2].layout, 17); // four answers keep the order drawn

    PhoneClient& anna = phone("Anna");
    ASSERT_TRUE(room.start());
    ASSERT_FALSE(anna.waitForRound(1).isEmpty());
    guess(anna, "200");
    room.next();
    const QJsonArray answers = anna.waitForRound(2).value("answers").toArray();
    EXPECT_EQ(answers[0].toString(), "Wahr");
    EXPECT_EQ(answers[1].toString(), "Falsch");
}

// The teacher's CSV has each guess as its number, and its seconds, in the round's answer column.
TEST_F(KindsRoom, TheResultsHoldEachGuess)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ASSERT_FALSE(anna.waitForRound(1).isEmpty());
    ticks(25);
    guess(anna, "-12,75 Meter");
    guess(ben, "1.000");
    const QList<QByteArray> lines = ClassResults::csv(room.rounds(), room.players()).split('\n');
    ASSERT_GE(lines.size(), 3);
    // Anna is the closest, far as she is: all 57,5 points; not within the tolerance: no right answer.
    EXPECT_TRUE(lines[1].startsWith(R"x("Anna";"57,5";"0";"Wie hoch ist der Turm?";"'-12,75";"falsch";"57,5";"2,5")x"))
        << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith(R"x("Ben";"0,0";"0";"Wie hoch ist der Turm?";"1000";"falsch";"0,0";"2,5")x"))
        << lines[2].constData();
}

// The room written down after the round keeps the kinds and the guesses: a far guess that won by
// its closeness is taken up again as it was.
TEST_F(KindsRoom, TheRoomWrittenDownKeepsTheKindsAndTheGuesses)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ASSERT_FALSE(anna.waitForRound(1).isEmpty());
    guess(anna, "260");
    guess(ben, "1.000");
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    QString why;
    const std::optional<RoomRecord> record = RoomRecord::read(room.record().write(), &why);
    ASSERT_TRUE(record) << why.toStdString();
    EXPECT_EQ(record->rounds[0].question.kind, QuestionKind::Estimate);
    EXPECT_EQ(record->rounds[0].question.estimate.unit, "Meter");
    EXPECT_EQ(record->rounds[1].question.kind, QuestionKind::TrueFalse);
    EXPECT_EQ(record->rounds[2].question.kind, QuestionKind::Choice);
    ASSERT_EQ(record->seats.size(), 2u);
    EXPECT_EQ(record->seats[0].player.rounds[0].guess, 260.0);
    EXPECT_EQ(record->seats[0].player.rounds[0].pointsWon, 600); // the closest, beyond the tolerance
    EXPECT_EQ(record->seats[1].player.rounds[0].guess, 1000.0);
}

}
