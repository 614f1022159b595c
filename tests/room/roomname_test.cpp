// The names a phone may join with, counted and compared as a reader reads them: the rules'
// edges, what the join screen is told, and the names that look like one already in the room or
// like one that was removed.
#include "roomfixture.h"

namespace {

// Repeats whole text, so a sample of several code points, such as a flag or an accented pair,
// stays intact in every copy.
QString times(int n, const QString& text) { return text.repeated(n); }

// Stands above the table because the rows copy it during static initialisation, which follows the
// order of definition within a file. The test compares told with it to pick its branch, so a row
// that expects a refusal must carry words.
const QString Seated; // a row that is let in

struct NameRow {
    const char* what;
    QString name;
    QString told; // Seated, or the words the join screen shows
};

// GoogleTest finds this by the argument's type and prints the row's title when a case fails;
// without it the struct would be shown as raw bytes.
void PrintTo(const NameRow& row, std::ostream* os) { *os << row.what; }

// Length is counted in signs a reader sees, not in UTF-16 units. A thumb with a skin tone takes 4
// units, so 'a' and 19 of them are 77 units yet 20 signs, and are let in; "ab" and 19 of them make
// 21 and are refused. Twenty cuneiform signs take 40 units and still pass.
const NameRow nameRows[] = {
    {"20 letters", QStringLiteral("abcdefghijklmnopqrst"), Seated},
    {"21 letters", QStringLiteral("abcdefghijklmnopqrstu"), QStringLiteral("Der Name darf höchstens 20 Zeichen lang sein.")},
    {"a letter and 19 emoji with a skin tone", u'a' + times(19, QStringLiteral("👍🏽")), Seated},
    {"two letters and 19 emoji with a skin tone", QStringLiteral("ab") + times(19, QStringLiteral("👍🏽")),
     QStringLiteral("Der Name darf höchstens 20 Zeichen lang sein.")},
    {"19 letters and a family of joined emoji", times(19, QStringLiteral("a")) + QStringLiteral("👨‍👩‍👧"), Seated},
    {"a letter and 19 flags", u'a' + times(19, QStringLiteral("🇩🇪")), Seated},
    {"20 letters with their accents typed apart", times(20, QStringLiteral("o\u0308")), Seated},
    {"20 full-width letters", times(20, QStringLiteral("Ｗ")), Seated},
    {"20 cuneiform signs", times(20, QStringLiteral("𒀀")), Seated},
    {"21 cuneiform signs", times(21, QStringLiteral("𒀀")), QStringLiteral("Der Name darf höchstens 20 Zeichen lang sein.")},
    {"Arabic", QStringLiteral("مريم"), Seated},
    {"a name with an emoji", QStringLiteral("Anna 🦄"), Seated},
    {"Persian with a non-joiner", QStringLiteral("می\u200Cخواهم"), Seated},
    {"only blanks", QStringLiteral("   "), QStringLiteral("Bitte gib deinen Namen ein.")},
    {"a Hangul filler", QStringLiteral("\u3164"), QStringLiteral("Der Name braucht mindestens einen sichtbaren Buchstaben oder eine Ziffer.")},
    {"blank Braille", QStringLiteral("\u2800\u2800\u2800"), QStringLiteral("Der Name braucht mindestens einen sichtbaren Buchstaben oder eine Ziffer.")},
    {"only joiners", QStringLiteral("\u200D\u200C\u200D"), QStringLiteral("Der Name braucht mindestens einen sichtbaren Buchstaben oder eine Ziffer.")},
    {"only an emoji", QStringLiteral("😀"), QStringLiteral("Der Name braucht mindestens einen sichtbaren Buchstaben oder eine Ziffer.")},
    {"a letter piled with five marks", QStringLiteral("Za\u0301\u0302\u0303\u0304\u0306"), QStringLiteral("Der Name hat zu viele Zeichen übereinander.")},
    {"a tab", QStringLiteral("Zo\te"), QStringLiteral("Der Name enthält Zeichen, die kein Text sind.")},
    {"a zero-width space", QStringLiteral("An\u200Bna"), QStringLiteral("Der Name enthält Zeichen, die kein Text sind.")},
    {"half an emoji", QStringLiteral("Anna") + QChar(0xD83D), QStringLiteral("Der Name enthält Zeichen, die kein Text sind.")},
};

// RoomTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NameRules : public RoomTest, public ::testing::WithParamInterface<NameRow> {};

TEST_P(NameRules, AreKeptAtTheirEdgesAndTheJoinScreenIsToldWhy)
{
    // Anna holds a seat first, so the player count tells the outcomes apart: 2 when Zoe is let in,
    // 1 when she is refused.
    phone("Anna");
    PhoneClient zoe(room.port());
    ASSERT_TRUE(zoe.openedInTime());
    zoe.join(room.roomCode(), GetParam().name);
    if (GetParam().told == Seated) {
        // The name must come back exactly as typed. QString compares unit by unit, so a room that
        // joined o and U+0308 into a single ö would fail here, even though both look the same.
        EXPECT_EQ(zoe.waitFor("welcome").value("name").toString(), GetParam().name);
        // Stops the test on a wrong count, since back() below would otherwise be Anna and not the
        // newcomer.
        ASSERT_EQ(room.players().size(), 2u);
        EXPECT_EQ(room.players().back().name, GetParam().name);
    } else {
        EXPECT_EQ(zoe.waitFor("refused").value("reason").toString(), GetParam().told);
        EXPECT_EQ(room.players().size(), 1u);
    }
}

// GoogleTest takes only letters, digits and underscores in these names, and the titles contain
// blanks, so a case is named by its index, such as row0.
INSTANTIATE_TEST_SUITE_P(Table, NameRules, ::testing::ValuesIn(nameRows),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// Every character that turns the direction of writing: the embeddings and overrides, the
// isolates, the marks of left-to-right, right-to-left and Arabic.
TEST_F(RoomTest, NamesThatTurnTheDirectionOfWritingAreRefused)
{
    phone("Anna");
    const char16_t turning[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067,
                                0x2068, 0x2069, 0x200E, 0x200F, 0x061C};
    // A fresh connection for each character keeps one refusal from influencing the next attempt.
    for (const char16_t c : turning) {
        PhoneClient zoe(room.port());
        ASSERT_TRUE(zoe.openedInTime());
        // The mark sits between visible letters, so the name cannot be turned down for being
        // blank. These marks have a reason of their own, unlike the zero-width space in the table
        // above, which counts as no text.
        zoe.join(room.roomCode(), QStringLiteral("Zo") + QChar(c) + QStringLiteral("e"));
        EXPECT_EQ(zoe.waitFor("refused").value("reason").toString(),
                  QStringLiteral("Der Name darf keine Zeichen enthalten, die die Schreibrichtung umstellen."))
            << std::hex << int(c);
    }
    // Twelve attempts have been refused by now, and Anna is still alone.
    EXPECT_EQ(room.players().size(), 1u);
}

// The first name gets the seat, the second is the one that must be recognised as the same.
struct LookAlike {
    const char* what;
    QString first;
    QString second;
};

void PrintTo(const LookAlike& row, std::ostream* os) { *os << row.what; }

// No single comparison covers all rows. Lower case alone leaves "strauß" and "strauss" different,
// six letters against seven; the Cyrillic letters stay distinct under Unicode normalisation; and
// U+034F is invisible, so it must not make "Cleo" a new name.
const LookAlike lookAlikes[] = {
    {"capitals", QStringLiteral("Anna"), QStringLiteral("ANNA")},
    {"ö typed apart", QStringLiteral("Jörg"), QStringLiteral("Jo\u0308rg")},
    {"Cyrillic е and р", QStringLiteral("Peter"), QStringLiteral("P\u0435t\u0435r")},
    {"full-width letters", QStringLiteral("Emil"), QStringLiteral("Ｅｍｉｌ")},
    {"ß and ss", QStringLiteral("Strauß"), QStringLiteral("STRAUSS")},
    {"a grapheme joiner inside", QStringLiteral("Cleo"), QStringLiteral("Cl\u034Feo")},
    {"blanks doubled", QStringLiteral("Anna Lena"), QStringLiteral("Anna  Lena")},
};

class LookAlikes : public RoomTest, public ::testing::WithParamInterface<LookAlike> {};

// "Already in the room" and "removed" compare alike: the look-alike of a seated name is told it
// is taken, the look-alike of a removed one never comes back.
TEST_P(LookAlikes, OfASeatedNameAreTakenAndOfARemovedNameStayOut)
{
    const LookAlike& row = GetParam();
    phone(row.first);
    PhoneClient twin(room.port());
    twin.join(room.roomCode(), row.second);
    EXPECT_EQ(twin.waitFor("refused").value("reason").toString(),
              QStringLiteral("Diesen Namen gibt es schon im Raum. Bitte wähle einen anderen."));
    // KeepOut makes the room remember the name after its seat is gone; the loop below depends on
    // that.
    room.removePlayer(room.players().front().id, ClassRoom::Removal::KeepOut);
    ASSERT_TRUE(room.players().empty());
    // Both spellings are tried, the look-alike first, so remembering only the exact text of the
    // removed name would not be enough.
    for (const QString& name : {row.second, row.first}) {
        PhoneClient again(room.port());
        again.join(room.roomCode(), name);
        // The wording differs from that for a taken name, which shows that the removal is what
        // refuses the phone and not a seat left behind.
        EXPECT_EQ(again.waitFor("refused").value("reason").toString(), QStringLiteral("Mit diesem Namen geht es nicht mehr."));
    }
    EXPECT_TRUE(room.players().empty());
    // Rules out that the room, once emptied, simply refuses everyone.
    phone(QStringLiteral("Zoe")); // another name comes in
    EXPECT_EQ(room.players().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, LookAlikes, ::testing::ValuesIn(lookAlikes),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

} // namespace
