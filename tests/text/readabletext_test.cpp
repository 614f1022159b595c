/*
 * Tests which texts a reader would take for the same, what folding leaves of a text, and which
 * texts show anything at all. Tables of cases run through one loop with EXPECT, so a failing row
 * is reported with its text and the rows after it still run.
 */
#include "readabletext.h"
#include <gtest/gtest.h>

namespace {

struct Pair {
    const char16_t* a;
    const char16_t* b;
    bool alike;
    const char* why;
};

// Without a length, fromUtf16 reads up to the terminating zero, so a text in these tables cannot
// contain U+0000.
QString text(const char16_t* s) { return QString::fromUtf16(s); }

TEST(ReadableText, TextsThatShowAlikeAreAlikeAndOthersAreNot)
{
    // The false rows stand close to the true ones to bound the folding: ö equals o with U+0308 but
    // not a plain o, so accents may not simply be stripped.
    const Pair pairs[] = {
        {u"Paris", u"Paris", true, "the same"},
        {u"Paris", u"paris", true, "case"},
        {u"Straße", u"STRASSE", true, "full case folding"},
        {u"Paris", u"Paris\uFE0F", true, "a variation selector"},
        {u"Paris", u"Par\u034Fis", true, "a grapheme joiner"},
        {u"Paris", u"P\u0430ris", true, "a Cyrillic a"},
        {u"Paris", u"\uFF30\uFF41\uFF52\uFF49\uFF53", true, "full-width letters"},
        {u"Jörg", u"Jo\u0308rg", true, "a decomposed umlaut"},
        {u"Anna", u"  Anna ", true, "blanks at the ends"},
        {u"New York", u"New   York", true, "blanks inside"},
        {u"Ben", u"B\u200Ben", true, "a zero-width space"},
        {u"Zeus", u"Z\u0435us", true, "a Cyrillic e"},
        {u"Paris", u"Paris!", false, "a visible mark"},
        {u"Rom", u"Ron", false, "another letter"},
        {u"Jörg", u"Jorg", false, "an umlaut is a letter of its own"},
        {u"1000", u"100", false, "a digit fewer"},
        {u"Mars", u"Mais", false, "another word"},
    };
    for (const Pair& pair : pairs)
        EXPECT_EQ(ReadableText::looksAlike(text(pair.a), text(pair.b)), pair.alike)
            << pair.why << ": " << text(pair.a).toStdString() << " / " << text(pair.b).toStdString();
}

TEST(ReadableText, FoldedTextKeepsWhatIsReadAndDropsWhatIsNot)
{
    // Several rules at once: ß becomes ss, the joiner U+200D goes, two blanks become one, the
    // outer blanks go and the full-width 1 turns into a plain one, while the full stop stays.
    EXPECT_EQ(ReadableText::folded(text(u" Straße\u200D  Nr. \uFF11 ")), text(u"strasse nr. 1"));
    // A text of invisible characters alone folds to nothing.
    EXPECT_EQ(ReadableText::folded(text(u"\uFEFF\u2060")), QString());
}

TEST(ReadableText, OnlyALetterOrADigitMakesATextVisible)
{
    // U+3164 shows as a blank although Unicode classes it as a letter, so asking for the letter
    // category alone would wrongly pass it. With an A behind it the text is visible.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"Anna", true},   {u"7", true},        {u"😀", false},      {u"\u3164", false},
        {u"\u2800", false}, {u"\u200B\u200B", false}, {u"   ", false}, {u"\u3164A", true},
        {u"Ωμέγα", true},  {u"王", true},       {u"-_-", false},
    };
    for (const auto& [name, visible] : cases)
        EXPECT_EQ(ReadableText::showsLetterOrDigit(text(name)), visible) << text(name).toStdString();
}

TEST(ReadableText, AVeryLongTextCostsLittle)
{
    // A long answer of combining marks, as a hostile file might hold: folded and compared at once.
    const QString marks = QString(u'a') + QString(20000, QChar(0x0301));
    EXPECT_FALSE(ReadableText::lookAlikeKey(marks).isEmpty());
    EXPECT_TRUE(ReadableText::looksAlike(marks, marks));
}

} // namespace
