/*
 * Checks how points kept as whole tenths are shown and rounded: the display takes its decimal
 * separator from the default locale, the rounding gives whole points. That locale belongs to the
 * whole process, so the display tests set it before they compare.
 */
#include "tenths.h"
#include <QLocale>
#include <gtest/gtest.h>

namespace {
struct GermanLocale : ::testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};
using TenthsDisplay = GermanLocale;

TEST_F(TenthsDisplay, ShowsWholePartAndTenthsDigitOnlyWhenNotZero)
{
    const struct { int tenths; const char* shown; } cases[] = {
        {0, "0"}, {600, "60"}, {599, "59,9"}, {12345, "1234,5"}, {53000, "5300"}, {1, "0,1"}, {300, "30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tenths::display(c.tenths), QString::fromLatin1(c.shown)) << c.tenths;
}

TEST(TenthsDisplayEnglish, UsesTheLocalesDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Tenths::display(599), QStringLiteral("59.9"));
    EXPECT_EQ(Tenths::display(123456), QStringLiteral("12345.6")); // no digit grouping
    // The default locale outlives this test, so it goes back to German for whatever runs next.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

TEST(TenthsRounding, RoundsHalvesToTheEvenNeighbour)
{
    // 595 is 59.5 points and goes up to 60, 605 is 60.5 and goes down to 60: the even neighbour
    // wins both times.
    const struct { int tenths; int points; } cases[] = {
        {12345, 1234}, {12355, 1236}, {12346, 1235}, {595, 60}, {605, 60}, {599, 60}, {0, 0},
        {5, 0}, {15, 2}, {53000, 5300}, {4, 0}, {6, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tenths::roundToPoints(c.tenths), c.points) << c.tenths;
}
}
