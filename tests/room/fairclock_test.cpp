// Which tenth an answer counts at, whatever the phone's network: the rule alone, with literal
// times, and the round trip it rests on, measured from pings and pongs.
#include "fairclock.h"
#include "roundtrip.h"
#include <gtest/gtest.h>

namespace {

// The values in `answer` go by position: the whole time in ms from sending the question to the
// answer's arrival, the measured round trip (-1 when there is none) and the time the phone reports
// since it showed the question, if it sent one.
struct ClockCase {
    const char* what;
    FairClock::Answer answer;
    qint64 countedMs;
    // Whole tenths of a second, rounded down: 2345 ms is tenth 23.
    int tenth;
};

// Each phone answers 2.0 s after the question stood on its screen, drawn at once.
const ClockCase clockCases[] = {
    {"one way 0 ms", {2000, 0, 2000}, 2000, 20},
    {"one way 150 ms", {150 + 2000 + 150, 300, 2000}, 2000, 20},
    {"one way 300 ms: 500 ms taken off at most", {300 + 2000 + 300, 600, 2000}, 2100, 21},
    {"one way 150 ms, no \"shown\"", {150 + 2000 + 150, 300, std::nullopt}, 2000, 20},
    {"no round trip measured yet", {2345, -1, std::nullopt}, 2345, 23},
    {"a round trip of 2 s, capped at 500 ms", {1000 + 2000 + 1000, 2000, std::nullopt}, 3500, 35},
    {"a round trip of 2 s and its \"shown\"", {1000 + 2000 + 1000, 2000, 2000}, 3500, 35},
    // Holds its pongs back to look 480 ms away, though it is 50 ms: its "shown" came early.
    {"a lying phone", {50 + 2000 + 50, 480, 2000}, 2000, 20},
    {"a lying phone without \"shown\"", {50 + 2000 + 50, 480, std::nullopt}, 1620, 16},
    {"an answer within its round trip", {120, 300, 0}, 0, 0},
    {"tenths are counted down", {1099, 0, std::nullopt}, 1099, 10},
    {"the next tenth begins", {1100, 0, std::nullopt}, 1100, 11},
    {"a \"shown\" before sending counts no more than the whole time", {800, 0, 5000}, 800, 8},
};

class FairClockTable : public ::testing::TestWithParam<ClockCase> {};

// The rows agree with the larger of two times: the whole time less the round trip (at most 500 ms,
// never below 0), and the phone's "shown", held to the whole time. For the lying phone that is
// 2100 - 480 = 1620 against 2000, so 2000 counts.
TEST_P(FairClockTable, CountsFromTheQuestionReachingThePhone)
{
    const ClockCase& c = GetParam();
    EXPECT_EQ(FairClock::countedMs(c.answer), c.countedMs) << c.what;
    EXPECT_EQ(FairClock::countedTenth(c.answer), c.tenth) << c.what;
}

// Rows are named by index because gtest allows only letters, digits and underscores in these
// names; `what` is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(Cases, FairClockTable, ::testing::ValuesIn(clockCases),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// Phones the same 2.0 s into their question, on every network, end within one tenth.
TEST(FairClock, TheSameMomentOnTheScreenIsWithinOneTenthWhateverTheNetwork)
{
    for (int drawnMs : {0, 40}) {
        // 250 ms one way is a round trip of 500 ms, the most that is taken off. At 300 ms the
        // table already counts tenth 21.
        for (int oneWay = 0; oneWay <= 250; oneWay += 10) {
            // With 40 ms of drawing, 2040 ms remain once the round trip is off, still tenth 20.
            const FairClock::Answer a{oneWay + drawnMs + 2000 + oneWay, 2 * oneWay, 2000};
            EXPECT_EQ(FairClock::countedTenth(a), 20) << oneWay << " ms one way, drawn in " << drawnMs;
        }
    }
}

TEST(RoundTrip, IsTheMedianOfTheLastSevenPongsThatAnsweredItsPings)
{
    RoundTrip trip;
    EXPECT_EQ(trip.medianMs(), -1);
    // The outliers 900 and 2000 stay among the last seven, whose mean would be about 627.
    const int samples[] = {300, 310, 900, 290, 305, 2000, 295, 300, 298};
    qint64 now = 0;
    for (int took : samples) {
        ASSERT_TRUE(trip.wantsPing(now));
        const QByteArray payload = trip.ping(now);
        EXPECT_FALSE(trip.wantsPing(now + 100)) << "one ping open at a time";
        now += took;
        EXPECT_TRUE(trip.pong(payload, now));
        now += 2000;
    }
    // The last seven: 900, 290, 305, 2000, 295, 300, 298.
    EXPECT_EQ(trip.medianMs(), 300);
}

TEST(RoundTrip, TwoSamplesGiveTheirMean)
{
    RoundTrip trip;
    QByteArray p = trip.ping(0);
    ASSERT_TRUE(trip.pong(p, 100));
    EXPECT_EQ(trip.medianMs(), 100);
    // This sample is 301 ms; the mean of 100 and 301 is 200.5, given as 200.
    p = trip.ping(1000);
    ASSERT_TRUE(trip.pong(p, 1301));
    EXPECT_EQ(trip.medianMs(), 200);
}

TEST(RoundTrip, APongThatAnswersNoOpenPingChangesNothing)
{
    RoundTrip trip;
    const QByteArray first = trip.ping(0);
    ASSERT_TRUE(trip.pong(first, 200));
    ASSERT_EQ(trip.medianMs(), 200);
    const struct {
        const char* what;
        QByteArray payload;
    } forged[] = {{"the answered ping again", first}, {"made up", "rt99"}, {"empty", ""}, {"the next, guessed", "rt2"}};
    for (const auto& f : forged)
        EXPECT_FALSE(trip.pong(f.payload, 210)) << f.what << " (no ping open)";
    const QByteArray second = trip.ping(1000);
    for (const auto& f : forged) {
        // A guess that matches the open ping's payload would be a valid answer and close it, so it
        // is left out here.
        if (f.payload != second)
            EXPECT_FALSE(trip.pong(f.payload, 1001)) << f.what;
    }
    // The refusal must leave the ping open, as the same payload is accepted at 1400.
    EXPECT_FALSE(trip.pong(second, 999)) << "before it was sent";
    EXPECT_EQ(trip.medianMs(), 200);
    EXPECT_TRUE(trip.pong(second, 1400));
    EXPECT_FALSE(trip.pong(second, 1400)) << "answered twice";
    // The mean of 200 and 400; had the repeated pong counted, the median would be 400.
    EXPECT_EQ(trip.medianMs(), 300);
}

TEST(RoundTrip, APingLeftUnansweredIsGivenUpForTheNext)
{
    RoundTrip trip;
    const QByteArray lost = trip.ping(0);
    EXPECT_FALSE(trip.wantsPing(9999));
    // An open ping blocks the next one for 10 s.
    EXPECT_TRUE(trip.wantsPing(10000));
    const QByteArray next = trip.ping(10000);
    EXPECT_FALSE(trip.pong(lost, 10050)) << "a pong of the given-up ping";
    EXPECT_TRUE(trip.pong(next, 10080));
    // Only the second ping's 80 ms counts; the lost one leaves no sample.
    EXPECT_EQ(trip.medianMs(), 80);
}

} // namespace
