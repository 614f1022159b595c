// The end of the whole class game: points, ranking, the phones and the teacher's CSV each checked
// against the plan and the round table, and so against each other (the history: classrun_history.cpp).
#include "classresults.h"
#include "classrun.h"
#include <QFile>
#include <map>

using ClassPlan::Move;

namespace {

// Seconds as the teacher's CSV gives them: one decimal after a comma.
QString secondsText(int tenths) { return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10); }
// The file writes every number with one decimal: "60,0".
QString csvNumber(int tenths) { return secondsText(tenths); }

// A line of the CSV: every cell in quotes, semicolons between them. The set's texts and the
// players' names hold neither quotes nor semicolons.
QStringList cellsOf(const QByteArray& line)
{
    QStringList cells;
    for (const QByteArray& quoted : line.split(';')) {
        EXPECT_TRUE(quoted.startsWith('"') && quoted.endsWith('"') && quoted.size() >= 2) << quoted.toStdString();
        cells.append(QString::fromUtf8(quoted.mid(1, quoted.size() - 2)));
    }
    return cells;
}

} // namespace

// What the plan makes the room count in a round: the right answer, the wrong one each chose.
Counts ClassRun::plannedCounts(int round) const
{
    Counts counts{};
    for (int i = 0; i < ClassPlan::Players; ++i)
        if (const Move m = ClassPlan::move(i, round); m.plays && m.kind != Move::None)
            counts[std::size_t(m.kind == Move::Right ? 0 : wrongAnswer(i, round))] += 1;
    return counts;
}

// Equal points share a place: one more than the players with more points.
int ClassRun::plannedPlace(int player) const
{
    const int points = ClassPlan::outcome(player).points;
    int better = 0;
    for (int i = 0; i < ClassPlan::Players; ++i)
        better += ClassPlan::outcome(i).points > points ? 1 : 0;
    return 1 + better;
}

void ClassRun::expectPointsAndPlaces()
{
    std::map<int, int> playerOfId;
    for (int i = 0; i < ClassPlan::Players; ++i) {
        playerOfId[ids[std::size_t(i)]] = i;
        const RoomPlayer p = seatOf(i);
        const std::string name = ClassPlan::name(i).toStdString();
        ASSERT_EQ(p.name, ClassPlan::name(i));
        for (int r = 1; r <= 20; ++r) {
            const Move m = ClassPlan::move(i, r);
            const PlayerRound& pr = p.rounds[std::size_t(r - 1)];
            EXPECT_EQ(pr.pointsWon, ClassPlan::pointsWon(i, r)) << name << ", round " << r;
            if (m.plays && m.kind != Move::None)
                EXPECT_EQ(pr.tenths, m.tenth) << name << ", round " << r;
        }
        EXPECT_EQ(p.points, ClassPlan::outcome(i).points) << name;
        EXPECT_EQ(p.rightAnswers(), ClassPlan::outcome(i).right) << name;
    }
    // The plan has three players with equal points: they share a place, the next one is three on.
    EXPECT_EQ(plannedPlace(41), plannedPlace(52));
    EXPECT_EQ(plannedPlace(41), plannedPlace(53));

    const std::vector<RankEntry> ranking = room.ranking();
    ASSERT_EQ(ranking.size(), std::size_t(ClassPlan::Players));
    for (std::size_t k = 0; k < ranking.size(); ++k) {
        const int i = playerOfId.at(ranking[k].id);
        EXPECT_EQ(ranking[k].name, ClassPlan::name(i));
        EXPECT_EQ(ranking[k].points, ClassPlan::outcome(i).points) << ClassPlan::name(i).toStdString();
        EXPECT_EQ(ranking[k].place, plannedPlace(i)) << ClassPlan::name(i).toStdString();
        if (k > 0)
            EXPECT_GE(ranking[k - 1].points, ranking[k].points) << k;
    }
}

// What each phone shows at the end: its place of the sixty and its points.
void ClassRun::expectPhonesShowTheirStanding()
{
    for (int i = 0; i < ClassPlan::Players; ++i) {
        const QString place = QString::number(plannedPlace(i));
        const QString points = ClassPlan::pointsText(ClassPlan::outcome(i).points);
        if (i < ClassPlan::Browsers) {
            EXPECT_EQ(browsers->say(QStringLiteral("text %1 endPlace").arg(i)), QStringLiteral("Platz %1 von 60").arg(place));
            EXPECT_EQ(browsers->say(QStringLiteral("text %1 endPoints").arg(i)), points + QStringLiteral(" Punkte"));
            continue;
        }
        const QJsonObject end = phones[std::size_t(i)]->waitFor(QStringLiteral("end"));
        EXPECT_EQ(end.value("place").toInt(), plannedPlace(i)) << i;
        EXPECT_EQ(end.value("of").toInt(), 60) << i;
        EXPECT_EQ(end.value("points").toString(), points) << i;
    }
}

// The teacher's file, saved and read back: the ranking's order, each player's name, points and
// right answers, and for each round its question, the answer chosen, right or wrong, its points
// and its seconds (no answer: "keine Antwort" and no seconds; a round before joining: the question only).
void ClassRun::expectSavedResultsAgree()
{
    const QString path = dir.filePath(QStringLiteral("Ergebnisse.csv"));
    QString error;
    ASSERT_TRUE(ClassResults::save(path, ClassResults::csv(room.rounds(), room.players()), &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QByteArray> lines = bytes.mid(3).split('\n');
    ASSERT_EQ(lines.size(), 1 + ClassPlan::Players + 1);
    ASSERT_TRUE(lines.takeLast().isEmpty());
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    QStringList head = {QStringLiteral("Name"), QStringLiteral("Punkte"), QStringLiteral("Richtige")};
    for (int r = 1; r <= 20; ++r)
        for (const char* what : {"Frage", "Antwort", "Ergebnis", "Punkte", "Sekunden"})
            head << QStringLiteral("Runde %1 %2").arg(r).arg(QLatin1String(what));
    EXPECT_EQ(cellsOf(lines[0]), head);

    std::map<int, int> playerOfId;
    for (int i = 0; i < ClassPlan::Players; ++i)
        playerOfId[ids[std::size_t(i)]] = i;
    const std::vector<RankEntry> ranking = room.ranking();
    for (int k = 0; k < ClassPlan::Players; ++k) {
        const int i = playerOfId.at(ranking[std::size_t(k)].id);
        const ClassPlan::Outcome o = ClassPlan::outcome(i);
        QStringList expected = {ClassPlan::name(i), csvNumber(o.points), QString::number(o.right)};
        for (int r = 1; r <= 20; ++r) {
            const Move m = ClassPlan::move(i, r);
            const bool answered = m.plays && m.kind != Move::None;
            const int chosen = m.kind == Move::Right ? 0 : wrongAnswer(i, r);
            const SetQuestion q = set->questionsOf(r).value(0);
            expected << q.text << (answered ? q.answers[std::size_t(chosen)] : QString());
            if (!m.plays)
                expected << QString() << QString() << QString();
            else if (!answered)
                expected << QStringLiteral("keine Antwort") << QStringLiteral("0,0") << QString();
            else
                expected << (m.kind == Move::Right ? QStringLiteral("richtig") : QStringLiteral("falsch"))
                         << csvNumber(ClassPlan::pointsWon(i, r)) << secondsText(m.tenth);
        }
        EXPECT_EQ(cellsOf(lines[k + 1]), expected) << "line " << k + 2;
    }
}
