// The answers' places in a class round: every one of the twenty-four orders drawn alike, and the
// joker taking two wrong answers away in each of them, also on a phone that reloads after it.
#include "roomfixture.h"
#include "answerorders.h"
#include "questionsource.h"
#include <map>
#include <set>

namespace {

// Every order of the four answers: the eight of a single game first, as they stand, then the
// other sixteen, each order once.
TEST(AnswerOrders, AreTheTwentyFourOrdersWithTheGamesEightFirst)
{
    std::set<std::array<AnswerLayouts::Slot, 4>> seen;
    for (int order = 1; order <= 24; ++order) {
        std::array<AnswerLayouts::Slot, 4> shown{};
        std::set<int> places;
        for (int a = 0; a < 4; ++a) {
            shown[std::size_t(a)] = AnswerOrders::slotOf(order, a);
            places.insert(shown[std::size_t(a)]);
            if (order <= 8)
                EXPECT_EQ(shown[std::size_t(a)], AnswerLayouts::slotOf(order, a)) << order;
        }
        EXPECT_EQ(places.size(), 4u) << order;
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 24u);
}

class FixedSource : public QuestionSource {
public:
    Question question(int round, double) override { return fixedRounds()[std::size_t(round - 1)].question; }
    QString setName() const override { return QString(); }
};

// A class game's rounds draw all twenty-four orders alike: the right answer stands in each
// place a quarter of the time, so no place wins more often than another.
TEST(ClassRoundOrders, AreDrawnAlikeSoNoPlaceHoldsTheRightAnswerMoreOften)
{
    Random random(7);
    FixedSource source;
    std::map<int, int> orders;
    std::array<int, 4> rightAt{};
    const int games = 2400; // 48,000 rounds: 2,000 an order
    for (int g = 0; g < games; ++g)
        for (const ClassQuestion& q : ClassRoom::drawRounds(source, random)) {
            ASSERT_GE(q.layout, 1);
            ASSERT_LE(q.layout, 24);
            orders[q.layout] += 1;
            rightAt[std::size_t(AnswerOrders::slotOf(q.layout, 0))] += 1;
        }
    EXPECT_EQ(orders.size(), 24u);
    for (const auto& [order, n] : orders)
        EXPECT_NEAR(n, 2000, 200) << order;
    for (int place = 0; place < 4; ++place)
        EXPECT_NEAR(rightAt[std::size_t(place)] / (games * 20.0), 0.25, 0.01) << place;
}

// The joker takes away two wrong answers in every order, and a phone that reloads after it sees
// the same two gone, in the places where its board shows them.
TEST_F(RoomTest, AJokerCrossesOutTwoWrongAnswersInEveryOrderAlsoAfterAReload)
{
    for (int order = 1; order <= 24; ++order) {
        SCOPED_TRACE(order);
        std::vector<ClassQuestion> rounds = fixedRounds();
        rounds[0].layout = order;
        room.close();
        phones.clear();
        ASSERT_TRUE(room.open(rounds));
        PhoneClient& anna = phone("Anna");
        ASSERT_TRUE(room.start());
        const QJsonObject round = anna.waitForRound(1);
        anna.joker(1, order % 2);
        const QJsonArray removed = anna.waitFor("joker").value("removed").toArray();
        ASSERT_EQ(removed.size(), 2);
        for (const QJsonValue& slot : removed)
            EXPECT_TRUE(round.value("answers").toArray()[slot.toInt()].toString().startsWith("Falsch"));
        // The reload: the same seat on a new socket is shown the same two gone, where they stood.
        anna.socket.close();
        PhoneClient back(room.port());
        back.send({{"type", "rejoin"}, {"code", room.roomCode()}, {"token", anna.token}});
        const QJsonObject again = back.waitForRound(1);
        const auto places = [](const QJsonArray& a) {
            std::set<int> s;
            for (const QJsonValue& v : a)
                s.insert(v.toInt());
            return s;
        };
        EXPECT_EQ(places(again.value("removed").toArray()), places(removed));
        EXPECT_EQ(again.value("answers").toArray(), round.value("answers").toArray());
        EXPECT_TRUE(again.value("jokerThisRound").toBool());
        // The right answer is still there to be taken.
        back.token = anna.token;
        const std::size_t count = back.received.size();
        back.answer(1, back.slotOf(again, "Richtig 1"));
        EXPECT_FALSE(back.waitFor("taken", count).isEmpty());
        EXPECT_EQ(room.players().front().points, 600);
    }
}

} // namespace
