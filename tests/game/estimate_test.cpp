// A Schätzfrage's arithmetic: what a player types read as a number, right within the tolerance,
// and the share of the points a guess wins by its closeness.
#include "estimate.h"
#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* typed;
    const char* unit;
    std::variant<double, QString> read;
};

TEST(EstimateNumber, ReadsGermanAndDotDecimalsAUnitAndRefusesNonsenseWithAReason)
{
    const std::vector<ReadCase> cases = {
        {"157", "", 157.0},
        {" 3,5 ", "", 3.5},
        {"3.5", "", 3.5},
        {"-2,25", "", -2.25},
        {"1.234,5", "", 1234.5},
        {"1,234.5", "", 1234.5},
        {"1.000.000", "", 1000000.0},
        {"1.000", "", 1000.0},
        {"12.500 Meter", "Meter", 12500.0},
        {"0.125", "", 0.125},
        {"1.25", "", 1.25},
        {"1234.567", "", 1234.567},
        {"1 000 000", "", 1000000.0},
        {",5", "", 0.5},
        {"157 Meter", "Meter", 157.0},
        {"157meter", "Meter", 157.0},
        {"12,5 %", "%", 12.5},
        {"157 Fuß", "Meter", QString("„157 Fuß“ ist keine Zahl.")},
        {"Meter", "Meter", QString("„Meter“ ist keine Zahl.")},
        {"zwölf", "", QString("„zwölf“ ist keine Zahl.")},
        {"1,2,3", "", QString("„1,2,3“ ist keine Zahl.")},
        {"1.23.4", "", QString("„1.23.4“ ist keine Zahl.")},
        {"3,5.2", "", QString("„3,5.2“ ist keine Zahl.")},
        {"1e5", "", QString("„1e5“ ist keine Zahl.")},
        {"nan", "", QString("„nan“ ist keine Zahl.")},
        {"-", "", QString("„-“ ist keine Zahl.")},
        {"", "", QString("Bitte eine Zahl eingeben.")},
        {"   ", "", QString("Bitte eine Zahl eingeben.")},
        {"9999999999999999", "", QString("Die Zahl ist zu groß.")},
        {"11111111111111111111111111111111111111111", "", QString("Das ist zu lang für eine Zahl.")},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto got = EstimateNumber::read(QString::fromUtf8(c.typed), QString::fromUtf8(c.unit));
        ASSERT_EQ(got.index(), c.read.index());
        if (const double* n = std::get_if<double>(&got))
            EXPECT_DOUBLE_EQ(*n, std::get<double>(c.read));
        else
            EXPECT_EQ(std::get<QString>(got), std::get<QString>(c.read));
    }
}

TEST(Estimate, RightWithinTheToleranceOfTheRightNumber)
{
    const Estimate dom{157, "Meter", 10};
    EXPECT_TRUE(dom.isRight(157));
    EXPECT_TRUE(dom.isRight(141.3));
    EXPECT_TRUE(dom.isRight(172.7));
    EXPECT_FALSE(dom.isRight(141.2));
    EXPECT_FALSE(dom.isRight(172.8));
    const Estimate exact{42, "", 0};
    EXPECT_TRUE(exact.isRight(42));
    EXPECT_FALSE(exact.isRight(42.01));
    const Estimate zero{0, "Grad", 10}; // of 1 when the right number is 0
    EXPECT_TRUE(zero.isRight(-0.1));
    EXPECT_FALSE(zero.isRight(0.11));
}

TEST(Estimate, TheClosestWinsAllWithinTheToleranceAllFartherLessToNothing)
{
    const Estimate dom{200, "Meter", 10}; // the band is 20 m, the scale 200 m
    struct Case {
        double guess, closest, share;
    };
    const Case cases[] = {
        {200, 0, 1.0},    // right on
        {215, 5, 1.0},    // within the tolerance, though not the closest
        {260, 60, 1.0},   // the closest of the round, far as it is
        {260, 10, 0.8},   // 60 off: 40 beyond the band, a fifth of 200
        {100, 10, 0.6},   // 100 off: 80 beyond
        {420, 10, 0.0},   // 220 off: 200 beyond the band
        {1000, 10, 0.0},  // never below nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guess);
        EXPECT_NEAR(dom.closeness(c.guess, c.closest), c.share, 1e-9);
    }
}

TEST(Estimate, NumbersShownInGerman)
{
    EXPECT_EQ(Estimate::numberText(157), "157");
    EXPECT_EQ(Estimate::numberText(3.5), "3,5");
    EXPECT_EQ(Estimate::numberText(1889), "1889");
    EXPECT_EQ(Estimate::numberText(1234567.25), "1.234.567,25");
    EXPECT_EQ(Estimate::numberText(-0.0), "0");
    EXPECT_EQ((Estimate{157, "Meter", 10}).shown(157), "157 Meter");
}

}
