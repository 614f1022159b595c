// A line with a player's name among other words: the name gives way first, but never all of it.
#include "nameline.h"
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

QString shownName(const QString& line)
{
    const qsizetype from = line.indexOf(QChar(0x2068)) + 1;
    return line.mid(from, line.indexOf(QChar(0x2069)) - from);
}

QString shownAfter(const QString& line) { return line.mid(line.indexOf(QChar(0x2069)) + 1); }

struct Case {
    const char* name;
    const char* after;
    bool afterGivesWay;    // the words after the name describe it, they are no points
    int widthInW;          // the box's width in letters "W"
    const char* nameStart; // what the name shows at least: whole, or these letters and "…"
    bool afterWhole;       // the words after it shown whole, else cut with "…" at their end
};

class NameLineFit : public testing::TestWithParam<Case> {};

TEST_P(NameLineFit, TheNameKeepsItsFirstLettersAndThePointsShowWhenTheyFit)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    const Case& c = GetParam();
    const QString name = QString::fromUtf8(c.name), after = QString::fromUtf8(c.after);
    const int width = metrics.horizontalAdvance(QString(c.widthInW, QLatin1Char('W')));
    const QString line = NameLine{QStringLiteral("1. "), name, c.afterGivesWay ? QString() : after, c.afterGivesWay ? after : QString()}.fitted(metrics, width);
    SCOPED_TRACE(line.toStdString());
    EXPECT_LE(metrics.horizontalAdvance(line), width);
    const QString start = QString::fromUtf8(c.nameStart);
    EXPECT_TRUE(shownName(line) == name || (shownName(line).startsWith(start) && shownName(line).endsWith(QStringLiteral("…"))));
    if (c.afterWhole) {
        EXPECT_EQ(shownAfter(line), after);
    } else {
        EXPECT_TRUE(shownAfter(line).endsWith(QStringLiteral("…")));
        EXPECT_TRUE(after.startsWith(shownAfter(line).chopped(1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, NameLineFit, testing::Values(
    // Room for all: nothing cut.
    Case{"Anna", " – 120,5 Punkte", false, 30, "Anna", true},
    // A long name gives way to the points, down to "…" alone: points always show.
    Case{"Maximiliane-Sophie", " – 120,5 Punkte", false, 12, "Max", true},
    Case{"Maximiliane-Sophie", " – 120,5 Punkte", false, 10, "", true},
    // Words that describe a name: the name keeps three letters, the words are cut at their end.
    Case{"Benedikt", " · Team Blau · Mehr Zeit 1,5× (nicht verbunden)", true, 12, "Ben", false},
    Case{"Anna", " · Team Blau", true, 30, "Anna", true},
    // A short name is kept whole before the words give way; letters of several code points count
    // as one.
    Case{"Bo", " · Team Blau · Mehr Zeit 1,5× (nicht verbunden)", true, 10, "Bo", false},
    Case{"👍🏽👍🏽👍🏽👍🏽", " · Team Blau · Mehr Zeit 1,5× (nicht verbunden)", true, 12, "👍🏽👍🏽👍🏽", false}));

} // namespace
