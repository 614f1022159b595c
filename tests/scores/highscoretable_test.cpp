// The rule by which a finished game enters the five places, on a table held in plain memory.
#include "highscoretable.h"
#include <QLocale>
#include <array>
#include <gtest/gtest.h>

namespace {

// Checks how HighscoreTable ranks a score, with the places in an array that a test can fill and
// read directly. The base class reaches its entries through place() and setPlace(), so enter() and
// shiftDown() run here as they are. table() gives the five places the names A to E, which lets a
// test see where each old entry went. Indexes run from 0 to 4, while enteredPlace() and the
// messages count from 1, with 0 for a score that got no place.
class TableInMemory : public HighscoreTable {
public:
    std::array<HighscoreEntry, Places> places;

protected:
    // at() throws for an index outside the five places, so a wrong index fails the test instead of
    // reading past the array.
    HighscoreEntry place(int index) const override { return places.at(index); }
    void setPlace(int index, const HighscoreEntry& entry) override { places.at(index) = entry; }
};

using Points = std::array<const char*, 5>;
using Names = std::array<const char*, 5>;

TableInMemory table(const Points& points)
{
    TableInMemory t;
    const Names names = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        t.places[i] = {QString::fromUtf8(points[i]), QString::fromUtf8(names[i])};
    return t;
}

// The points stand as text, as the table keeps them, and the old names are A to E in each case.
// The new game is entered as N, a name none of the old entries has.
struct EnterCase {
    const char* what;
    Points before;
    std::int16_t score;
    Points points;
    Names names;
};
// GoogleTest finds this by its name and prints the case's description with a failure, where it
// would otherwise dump the struct's bytes.
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.what; }

class enter : public ::testing::TestWithParam<EnterCase> {
protected:
    // Points are read by the default locale. In German "1.000" is a thousand and keeps 999 below
    // it; with a decimal point it would be 1, and 999 would come first.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

TEST_P(enter, PutsTheGameInItsPlace)
{
    const EnterCase& c = GetParam();
    TableInMemory t = table(c.before);
    t.enter(QStringLiteral("N"), c.score);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.places[i].points, QString::fromUtf8(c.points[i])) << c.what << ", place " << i + 1;
        EXPECT_EQ(t.places[i].name, QString::fromUtf8(c.names[i])) << c.what << ", place " << i + 1;
    }
    // The place the game is told it took is the one its name stands in, or none.
    int place = 0;
    // With no N among the expected names the place stays 0, which is what enteredPlace() must then
    // give.
    for (int i = 0; i < 5; ++i)
        if (QString::fromUtf8(c.names[i]) == QStringLiteral("N"))
            place = i + 1;
    EXPECT_EQ(t.enteredPlace(), place) << c.what;
}

// A score enters above the first place whose value it reaches, so a tie goes to the newer game.
// With 500, 300, 300, 100, 0 a score of 300 passes over 500, takes place 2 and pushes the last 0
// out. Moved entries keep their text, "0012" included. Text that is no finite number ranks as 0:
// at place 5 "abc" gives way to a score of 0 but not to -1.
INSTANTIATE_TEST_SUITE_P(Cases, enter, ::testing::Values(
    EnterCase{"fresh table", {"0", "0", "0", "0", "0"}, 0, {"0", "0", "0", "0", "0"}, {"N", "A", "B", "C", "D"}},
    EnterCase{"equal to place 1", {"500", "300", "300", "100", "0"}, 500,
              {"500", "500", "300", "300", "100"}, {"N", "A", "B", "C", "D"}},
    EnterCase{"above both entries of the same points", {"500", "300", "300", "100", "0"}, 300,
              {"500", "300", "300", "300", "100"}, {"A", "N", "B", "C", "D"}},
    EnterCase{"equal to place 5, below place 4", {"500", "300", "300", "100", "50"}, 50,
              {"500", "300", "300", "100", "50"}, {"A", "B", "C", "D", "N"}},
    EnterCase{"below place 5", {"500", "300", "300", "100", "50"}, 49,
              {"500", "300", "300", "100", "50"}, {"A", "B", "C", "D", "E"}},
    EnterCase{"a negative score in a fresh table", {"0", "0", "0", "0", "0"}, -3,
              {"0", "0", "0", "0", "0"}, {"A", "B", "C", "D", "E"}},
    EnterCase{"the highest score there is", {"500", "300", "300", "100", "0"}, 32767,
              {"32767", "500", "300", "300", "100"}, {"N", "A", "B", "C", "D"}},
    EnterCase{"points kept as read move down as they are", {"0012", "10", "5", "3", "1"}, 20,
              {"20", "0012", "10", "5", "3"}, {"N", "A", "B", "C", "D"}},
    EnterCase{"points compared as numbers, not texts", {"0012", "9", "5", "3", "1"}, 10,
              {"0012", "10", "9", "5", "3"}, {"A", "N", "B", "C", "D"}},
    EnterCase{"the locale's digit grouping", {"1.000", "900", "5", "3", "1"}, 999,
              {"1.000", "999", "900", "5", "3"}, {"A", "N", "B", "C", "D"}},
    EnterCase{"the locale's decimal comma", {"12,5", "9", "5", "3", "1"}, 12,
              {"12,5", "12", "9", "5", "3"}, {"A", "N", "B", "C", "D"}},
    // Points that are not a number count as 0 and keep their text.
    EnterCase{"no number at place 5", {"500", "300", "200", "100", "abc"}, 0,
              {"500", "300", "200", "100", "0"}, {"A", "B", "C", "D", "N"}},
    EnterCase{"no number at place 5, a negative score", {"500", "300", "200", "100", "abc"}, -1,
              {"500", "300", "200", "100", "abc"}, {"A", "B", "C", "D", "E"}},
    EnterCase{"no number amid numbers", {"500", "400", "abc", "0", "0"}, 10,
              {"500", "400", "10", "abc", "0"}, {"A", "B", "N", "C", "D"}},
    EnterCase{"empty points", {"", "", "", "", ""}, 0, {"0", "", "", "", ""}, {"N", "A", "B", "C", "D"}},
    EnterCase{"points that read as no finite number", {"nan", "1e999", "inf", "-", "x"}, 1,
              {"1", "nan", "1e999", "inf", "-"}, {"N", "A", "B", "C", "D"}}));

TEST(enter, TheSameNameMayStandTwice)
{
    // 400 falls between 500 and 300. The A already at place 1 stays, so entering neither replaces
    // nor merges an entry with the same name.
    TableInMemory t = table({"500", "300", "300", "100", "0"});
    t.enter(QStringLiteral("A"), 400);
    EXPECT_EQ(t.places[0].name, QStringLiteral("A"));
    EXPECT_EQ(t.places[1].name, QStringLiteral("A"));
    EXPECT_EQ(t.places[1].points, QStringLiteral("400"));
}

// k counts places from 1; names is the whole table expected after the shift.
struct ShiftCase {
    std::int16_t k;
    Names names;
};
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << "k " << c.k; }

class ShiftDown : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftDown, MovesThePlacesFromKDown)
{
    const ShiftCase& c = GetParam();
    TableInMemory t = table({"5", "4", "3", "2", "1"});
    // Each place below k takes the entry from the place above it, the old fifth is lost, and place
    // k keeps its own entry for the caller to overwrite. With k = 2, A B C D E becomes A B B C D;
    // with k = 5 nothing moves.
    t.shiftDown(c.k);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.places[i].name, QString::fromUtf8(c.names[i])) << "k " << c.k << ", place " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftDown, ::testing::Values(
    ShiftCase{1, {"A", "A", "B", "C", "D"}}, ShiftCase{2, {"A", "B", "B", "C", "D"}},
    ShiftCase{3, {"A", "B", "C", "C", "D"}}, ShiftCase{4, {"A", "B", "C", "D", "D"}},
    ShiftCase{5, {"A", "B", "C", "D", "E"}}));

TEST(pointsValue, ReadsByTheLocaleAndCountsNoNumberAsZero)
{
    // This test has no fixture to set the locale, so it does so itself before "12,5" and "1.000"
    // are read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The whole text must be a number: "12abc" counts as 0 and not as 12. So do nan, inf and
    // 1e999, which is too large for a double.
    const std::pair<const char*, double> cases[] = {
        {"0012", 12}, {"-7", -7}, {"12,5", 12.5}, {"1.000", 1000}, {"", 0}, {"abc", 0}, {"12abc", 0},
        {"nan", 0}, {"inf", 0}, {"1e999", 0}, {"60", 60}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(HighscoreTable::pointsValue(QString::fromUtf8(text)), value) << text;
}

} // namespace
