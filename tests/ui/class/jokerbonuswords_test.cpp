// The joker bonus's words before the podium: singular and plural of jokers and players, the
// largest bonus first, many names cut short, and how the bonus moved the first three places.
#include "jokerbonuswords.h"
#include <gtest/gtest.h>

namespace {

const QString Fsi = QStringLiteral("\u2068"), Pdi = QStringLiteral("\u2069");
QString apart(const QString& name) { return Fsi + name + Pdi; }

// A player with `points` before the bonus and `jokersLeft` unused jokers, the bonus given.
RoomPlayer player(int id, const QString& name, int points, int jokersLeft)
{
    RoomPlayer p;
    p.id = id;
    p.name = name;
    p.jokerSpent = {jokersLeft < 2, jokersLeft < 1};
    p.jokerBonus = 2500 * jokersLeft;
    p.points = points + p.jokerBonus;
    return p;
}

struct WordsCase {
    const char* what;
    std::vector<RoomPlayer> players;
    QStringList lines;
};

TEST(JokerBonusWords, EachBonusIsToldInItsOwnNumber)
{
    const WordsCase cases[] = {
        {"one player, one joker", {player(1, "Anna", 900, 0), player(2, "Ben", 800, 1)},
         {"+250 für einen Joker, den " + apart("Ben") + " nicht gebraucht hat"}},
        {"one player, two jokers", {player(1, "Anna", 900, 2), player(2, "Ben", 800, 0)},
         {"+500 für zwei Joker, die " + apart("Anna") + " nicht gebraucht hat"}},
        {"several players, one joker each",
         {player(1, "Anna", 900, 1), player(2, "Ben", 800, 0), player(3, "Cem", 700, 1)},
         {"+250 für je einen Joker, den " + apart("Anna") + " und " + apart("Cem") + " nicht gebraucht haben"}},
        {"several with two, one with one, largest first",
         {player(1, "Anna", 900, 1), player(2, "Ben", 800, 2), player(3, "Cem", 700, 2), player(4, "Dora", 600, 2)},
         {"+500 für je zwei Joker, die " + apart("Ben") + ", " + apart("Cem") + " und " + apart("Dora") + " nicht gebraucht haben",
          "+250 für einen Joker, den " + apart("Anna") + " nicht gebraucht hat"}},
        {"nobody", {player(1, "Anna", 900, 0)}, {}},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(JokerBonusWords::lines(c.players), c.lines) << c.what;
        EXPECT_EQ(JokerBonusWords::anyBonus(c.players), !c.lines.isEmpty()) << c.what;
    }
}

TEST(JokerBonusWords, AfterEightNamesTheRestAreCounted)
{
    QStringList names;
    for (int i = 1; i <= 11; ++i)
        names << QStringLiteral("P%1").arg(i);
    QStringList eight;
    for (int i = 1; i <= 8; ++i)
        eight << apart(QStringLiteral("P%1").arg(i));
    EXPECT_EQ(JokerBonusWords::names(names), eight.join(", ") + " und 3 weitere");
    EXPECT_EQ(JokerBonusWords::names(names.mid(0, 8)), eight.mid(0, 7).join(", ") + " und " + eight[7]);
    EXPECT_EQ(JokerBonusWords::names({"Anna"}), apart("Anna"));
}

TEST(JokerBonusWords, TheChangeOfTheFirstThreeIsTold)
{
    // Anna led by 50 points before the bonus; Ben's joker puts him first.
    EXPECT_EQ(JokerBonusWords::rankingChange({player(1, "Anna", 12000, 0), player(2, "Ben", 11500, 1), player(3, "Cem", 100, 0)}),
              "Platz 1: jetzt " + apart("Ben") + ", vor dem Bonus " + apart("Anna") + ". Platz 2: jetzt " + apart("Anna")
                  + ", vor dem Bonus " + apart("Ben") + ".");
    // Third and fourth swap: the fourth is not told, as only the first three stand on the podium.
    EXPECT_EQ(JokerBonusWords::rankingChange({player(1, "Anna", 12000, 0), player(2, "Ben", 11000, 0),
                                              player(3, "Cem", 9000, 0), player(4, "Dora", 8000, 1)}),
              "Platz 3: jetzt " + apart("Dora") + ", vor dem Bonus " + apart("Cem") + ".");
    EXPECT_EQ(JokerBonusWords::rankingChange({player(1, "Anna", 12000, 1), player(2, "Ben", 11000, 1)}),
              QStringLiteral("Die ersten drei Plätze bleiben, wie sie waren."));
}

} // namespace
