// Long, wide and right-to-left names through the real window, from real phones: in the lobby,
// the five best, the podium, the ranking and the Rückblick's ranking each name stays on its line,
// cut with "…" where it is too wide, and the points after it always show, to the right of it; the
// CSV keeps every name whole in a cell of its own.
#include "classplay.h"
#include "nameitems.h"
#include <QFile>
#include <QRegularExpression>

namespace {

const QString Ms = QStringLiteral("M").repeated(20); // about as wide as Latin letters come
const QString FullWidth = QStringLiteral("Ｗ").repeated(20);
const QString Cuneiform = QStringLiteral("𒀀").repeated(20);
const QString Arabic = QStringLiteral("مريم");
const QString Hebrew = QStringLiteral("דנה כהן");

QString isolated(const QString& name) { return QChar(0x2068) + name + QChar(0x2069); }

// The text fits the box as the box breaks its lines, the last line's descent aside; a box less
// than a line high takes one line.
bool fitsTheBox(const QFontMetrics& metrics, const QSize& box, int flags, const QString& text)
{
    const int needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, text).height() - metrics.descent();
    return needed <= std::max(box.height(), metrics.lineSpacing());
}

struct ClassNames : ClassPlay {
    const QStringList names = {Ms, FullWidth, Cuneiform, Arabic, Hebrew, QStringLiteral("Anna")};

    // A label's line: within the box, the name as typed or cut with "…" at its end, set apart,
    // and the words after it whole, on its line or below it.
    void expectFitted(NameLabel* label, const QString& name, const QString& after)
    {
        const QString drawn = label->drawnText();
        SCOPED_TRACE(drawn.toStdString());
        EXPECT_TRUE(fitsTheBox(QFontMetrics(label->fittedFont()), label->size(), label->textFlags(), drawn));
        EXPECT_TRUE(drawn.endsWith(QChar(0x2069) + after) || drawn.endsWith(QChar(0x2069) + QLatin1Char('\n') + after.trimmed()));
        expectNameOrItsStart(drawn, name);
    }
    void expectFitted(QListWidget* list, int row, const QString& name, const QString& after)
    {
        const QString drawn = NameItems::drawnText(list, list->item(row));
        SCOPED_TRACE(drawn.toStdString());
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(drawn), list->viewport()->width());
        EXPECT_TRUE(drawn.endsWith(QChar(0x2069) + after));
        expectNameOrItsStart(drawn, name);
    }
    static void expectNameOrItsStart(const QString& drawn, const QString& name)
    {
        const qsizetype from = drawn.indexOf(QChar(0x2068)) + 1;
        const QString shown = drawn.mid(from, drawn.indexOf(QChar(0x2069)) - from);
        if (shown != name) {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
            EXPECT_TRUE(name.startsWith(shown.chopped(1)));
        }
    }
    int rowOf(QListWidget* list, const QString& name) const
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().contains(name))
                return row;
        return -1;
    }
};

TEST_F(ClassNames, StayOnTheirLineCutWithAnEllipsisAndNeverPushThePointsAway)
{
    const QString resultsPath = w.dir.filePath(QStringLiteral("Klasse.csv"));
    w.window->classView().setFileDialogs({[&] { return resultsPath; }});
    open(Way::F3);
    for (const QString& name : names)
        join(name);
    phones[Hebrew]->socket.close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return listed().contains(Hebrew + QStringLiteral(" (nicht verbunden)")); }, 5000));
    for (int row = 0; row < int(names.size()); ++row)
        expectFitted(ui.klass.players, row, names[row], names[row] == Hebrew ? QStringLiteral(" (nicht verbunden)") : QString());

    // Everyone right in round 1, the Ms first; Dana's phone is gone and waits out the clock.
    press(Qt::Key_Return);
    for (const QString& name : names)
        if (name != Hebrew)
            tap(name, answer(0));
    tickClock(300);
    ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    const std::vector<RankEntry>& best = room.lastVerdict().topFive;
    ASSERT_EQ(best.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const RankEntry& e = best[i];
        expectFitted(ui.klass.topFive[i], e.name,
                     QStringLiteral(" – %1 Punkte (+%2)").arg(Tenths::display(e.points), Tenths::display(e.roundPoints)));
        EXPECT_EQ(ui.klass.topFive[i]->caption(),
                  QStringLiteral("%1. %2 – %3 Punkte (+%4)").arg(e.place).arg(e.name, Tenths::display(e.points), Tenths::display(e.roundPoints)));
    }
    EXPECT_TRUE(ui.klass.topFive[0]->drawnText().startsWith(QStringLiteral("1. ") + QChar(0x2068) + QStringLiteral("MMM")));
    EXPECT_TRUE(ui.klass.topFive[0]->drawnText().contains(QStringLiteral("…")));
    // A right-to-left name is set apart whole from the place and the points.
    const std::size_t arabic = std::size_t(std::find_if(best.begin(), best.end(), [](const RankEntry& e) { return e.name == Arabic; }) - best.begin());
    ASSERT_LT(arabic, 5u);
    EXPECT_EQ(ui.klass.topFive[arabic]->drawnText(),
              QStringLiteral("%1. ").arg(best[arabic].place) + isolated(Arabic)
                  + QStringLiteral(" – %1 Punkte (+%1)").arg(Tenths::display(best[arabic].points)));

    for (int round = 2; round <= 20; ++round) {
        press(Qt::Key_Return);
        tickClock(300);
    }
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    const std::vector<RankEntry> ranking = room.ranking();
    for (std::size_t i = 0; i < ui.klass.podium.size(); ++i)
        expectFitted(ui.klass.podium[i], ranking[i].name, QStringLiteral(" – %1 Punkte").arg(Tenths::display(ranking[i].points)));
    // The first place's twenty Ms fill its first line, the points go below them.
    EXPECT_TRUE(ui.klass.podium[0]->drawnText().startsWith(QStringLiteral("1. ") + QChar(0x2068) + QStringLiteral("MMMMMMMM")));
    EXPECT_TRUE(ui.klass.podium[0]->drawnText().contains(QStringLiteral("…") + QChar(0x2069) + QStringLiteral("\n– ")));
    for (const RankEntry& e : ranking)
        expectFitted(ui.klass.ranking, rowOf(ui.klass.ranking, e.name), e.name,
                     QStringLiteral(" – %1 Punkte").arg(Tenths::display(e.points)));

    // The CSV: each name whole, as typed, in its own cell before the points (with their comma).
    ASSERT_TRUE(clickLikePlayer(ui.klass.saveButton));
    QFile csv(resultsPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    for (const RankEntry& e : ranking)
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\";\"%2,%3\";").arg(e.name).arg(e.points / 10).arg(e.points % 10)))
            << e.name.toStdString();

    // The Rückblick's ranking breaks its lines: each name takes one line at most, the rest below.
    press(Qt::Key_Escape);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    press(Qt::Key_S);
    ui.statistics.games->setFocus();
    ui.statistics.games->setCurrentIndex(ui.statistics.games->model()->index(0, 0));
    QTest::keyClick(ui.statistics.games, Qt::Key_Return);
    ASSERT_TRUE(ui.review.panel->isVisible());
    QListWidget* list = ui.review.ranking;
    ASSERT_EQ(list->count(), int(ranking.size()));
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        const QString drawn = NameItems::drawnText(list, list->item(row));
        SCOPED_TRACE(drawn.toStdString());
        const qsizetype end = drawn.indexOf(QChar(0x2069));
        EXPECT_LE(metrics.horizontalAdvance(drawn.left(end + 1)), list->visualItemRect(list->item(row)).width());
        EXPECT_TRUE(QRegularExpression(QStringLiteral(" richtig( · Umlaufzeit [0-9]+ ms)?$")).match(drawn).hasMatch());
        const auto typed = std::find_if(ranking.begin(), ranking.end(),
                                        [&](const RankEntry& e) { return list->item(row)->text().contains(e.name); });
        ASSERT_NE(typed, ranking.end());
        expectNameOrItsStart(drawn, typed->name);
    }
}

} // namespace
