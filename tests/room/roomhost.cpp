// A host without a window for the browser test: opens a room with the fixed rounds (with
// "--kinds" the rounds of kindrounds.h) and takes
// the host's moves as lines on stdin ("start", "next", "tick 12", "pause", "resume", "close",
// "players", with whether each phone said its round's question is shown and its round trip,
// "returning": the name waiting to come back, "letin", "keepout"; the lesson's "noclock" in the
// lobby, "endround", "owntime <id> <15 or 20>"; the teams' "teams 3" in the lobby, "move 2 1":
// player 2 to team 1); answers each with one line on stdout. With "--bild FILE" round 1 shows
// that PNG, on the phones too.
#include "classroom.h"
#include "random.h"
#include "roomclock.h"
#include "kindrounds.h"
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>

namespace {

QByteArray playersLine(const ClassRoom& room)
{
    QJsonArray list;
    for (const RoomPlayer& p : room.players()) {
        const PlayerRound* mine = room.round() > 0 ? &p.rounds[std::size_t(room.round() - 1)] : nullptr;
        // "shown": the phone said its question of the open round stands on its screen.
        list.append(QJsonObject{{"id", p.id}, {"name", p.name}, {"points", p.points}, {"connected", p.connected},
                                {"team", p.team}, {"guess", mine && mine->guess ? QJsonValue(*mine->guess) : QJsonValue()},
                                {"shown", mine && mine->shownMs >= 0}, {"roundTrip", p.roundTripMs}});
    }
    return QJsonDocument(QJsonObject{{"round", room.round()}, {"phase", int(room.phase())},
                                     {"answered", room.answeredCount()}, {"players", list}})
        .toJson(QJsonDocument::Compact);
}

void command(ClassRoom& room, const QString& line)
{
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    QByteArray reply = "ok";
    if (verb == "start")
        reply = room.start() ? "ok" : "no";
    else if (verb == "next")
        room.next();
    else if (verb == "tick")
        for (int i = 0; i < words.value(1, "1").toInt(); ++i)
            room.tick();
    else if (verb == "pause")
        room.pause();
    else if (verb == "resume")
        room.resume();
    else if (verb == "returning")
        reply = room.returningName().toUtf8();
    else if (verb == "letin")
        room.letBackIn();
    else if (verb == "keepout")
        room.keepWaitingOut();
    else if (verb == "teams")
        reply = room.setTeams(words.value(1).toInt()) ? "ok" : "no";
    else if (verb == "move")
        reply = room.moveToTeam(words.value(1).toInt(), words.value(2).toInt()) ? "ok" : "no";
    else if (verb == "noclock")
        reply = room.setScoring(ClassRules::Scoring::NoClock) ? "ok" : "no";
    else if (verb == "endround")
        room.endRoundNow();
    else if (verb == "owntime")
        reply = room.setOwnTime(words.value(1).toInt(), words.value(2).toInt()) ? "ok" : "no";
    else if (verb == "players")
        reply = playersLine(room);
    else if (verb == "close") {
        room.close();
        QCoreApplication::quit();
    }
    std::cout << reply.constData() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Random random(5);
    ClassRoom room(random);
    room.setClock(RoomClock::stepped()); // "tick 12" moves the room's time twelve tenths
    std::vector<ClassQuestion> rounds = app.arguments().contains(QStringLiteral("--kinds")) ? kindRounds() : fixedRounds();
    // "long": round 1 asks in long German words, as a teacher's own set may.
    if (argc > 1 && QByteArray(argv[1]) == "long") {
        rounds[0].question.category = QStringLiteral("Rechtskunde");
        rounds[0].question.text = QStringLiteral("Wie heißt das höchste deutsche Gericht in Karlsruhe?");
        rounds[0].question.answers = {QStringLiteral("Bundesverfassungsgericht"), QStringLiteral("Bundesgerichtshof"),
                                      QStringLiteral("Oberlandesgericht"), QStringLiteral("Verwaltungsgerichtshof")};
    }
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--bild")); at > 0) {
        QFile file(app.arguments().value(at + 1));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        rounds[0].question.picture = {file.readAll(), QStringLiteral("Oben orange, unten blau"), QStringLiteral("bild.png"), "png"};
        room.setPicturesOnPhones(true);
    }
    if (!room.open(rounds))
        return 1;
    std::cout << room.address().toStdString() << " " << room.port() << " " << room.roomCode().toStdString() << std::endl;
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        command(room, QString::fromStdString(line));
    });
    return app.exec();
}
