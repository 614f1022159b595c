// What reading a class room kept from before may cost, whatever the file holds: the largest
// room the game writes (100 seats, 400 rounds each answered) and the worst shapes an edited file
// can take within the size bound, each read as the welcome screen reads it. One shape a run, so
// each peak memory is that shape's alone:
//   bench_room_record largest | numbers | nesting | strings
#include "peakmemory.h"
#include "roomrecord.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

QByteArray largest()
{
    QJsonArray rounds, players;
    for (int r = 1; r <= 400; ++r)
        rounds.append(QJsonObject{{"number", 0}, {"set", "Klasse7b"}, {"category", "Erdkunde"}, {"ownCategory", false},
                                  {"text", QString(120, 'F')}, {"answers", QJsonArray{QString(40, 'R'), QString(40, 'b'), QString(40, 'c'), QString(40, 'd')}},
                                  {"layout", r % 24 + 1}, {"band", (r - 1) % 20 + 1}});
    for (int p = 1; p <= 100; ++p) {
        QJsonArray answers;
        for (int r = 0; r < 400; ++r)
            answers.append(QJsonArray{true, 1, 150, 0, false, 0, -1});
        players.append(QJsonObject{{"id", p}, {"name", QStringLiteral("Spieler %1").arg(p)}, {"token", QString(64, 'a').replace(0, 3, QString::number(100 + p))},
                                   {"points", 0}, {"jokers", QJsonArray{false, false}}, {"firstRound", 1}, {"ownTime", 10}, {"rounds", answers}});
    }
    return QJsonDocument(QJsonObject{{"kind", "kolibrix-klassenraum"}, {"format", 1}, {"code", "ACEFHJ"}, {"port", 8620},
                                     {"roundsJudged", 400}, {"rounds", rounds}, {"players", players}, {"banned", QJsonArray()},
                                     {"lastSeat", 100}, {"scoring", 0}})
        .toJson(QJsonDocument::Compact);
}

QByteArray filled(const QByteArray& open, const QByteArray& unit, const QByteArray& close)
{
    QByteArray bytes = open;
    while (bytes.size() + unit.size() + close.size() <= RoomRecord::MaxBytes)
        bytes += unit;
    if (bytes.endsWith(','))
        bytes.chop(1);
    return bytes + close;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray shape = argc > 1 ? QByteArray(argv[1]) : QByteArray("largest");
    QByteArray bytes;
    if (shape == "largest")
        bytes = largest();
    else if (shape == "numbers")
        bytes = filled("{\"kind\":\"kolibrix-klassenraum\",\"x\":[", "0,", "]}");
    else if (shape == "nesting")
        bytes = filled("", "[", "");
    else
        bytes = filled("{\"kind\":\"kolibrix-klassenraum\",\"x\":[", "\"\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\",", "]}");
    const int before = peakMiB();
    QElapsedTimer clock;
    clock.start();
    QString why;
    const bool taken = RoomRecord::read(bytes, &why).has_value();
    std::printf("%s: %.1f MiB read in %lld ms, %s; peak %d MiB (%d before reading)\n", shape.constData(),
                bytes.size() / 1048576.0, clock.elapsed(), taken ? "taken" : qPrintable(why), peakMiB(), before);
    return 0;
}
