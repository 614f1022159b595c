#pragma once
// Small games for the history's tests, written as a string of moves, and the history file of a
// test in its own temporary folder.
#include "bankquestions.h"
#include "gamehistory.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>

// A game of the rounds in `moves`: R right, W wrong, T the time ran out, J right after a joker
// took B and D. Round r asks question 20 (r - 1) + 1 + offset with the bank's texts, on the
// board's layout (r - 1) % 8 + 1; a right answer wins 10 points less a tenth for each round,
// and takes r tenths of a second.
inline PlayedGame fixtureGame(const QString& name, int points, const char* moves, int offset = 0, int minute = 0)
{
    PlayedGame game;
    game.when = QDateTime(QDate(2026, 12, 1), QTime(20, 0), Qt::UTC).addSecs(60 * minute);
    game.player = name;
    game.points = points;
    game.scoreTenths = points * 10;
    game.jokersLeft = 2;
    for (int round = 1; round <= int(std::strlen(moves)); ++round) {
        const char move = moves[round - 1];
        RoundRecord r;
        r.round = round;
        r.category = QStringLiteral("Kategorie %1").arg(round);
        r.questionNumber = 20 * (round - 1) + 1 + offset;
        const Question shown = BankQuestions::fromBank(r.questionNumber);
        r.question = shown.text;
        r.answers = shown.answers;
        r.layout = (round - 1) % 8 + 1;
        if (move != 'T')
            r.chosen = move == 'W' ? 2 : 0;
        if (move == 'J') {
            r.jokerUsed = true;
            r.removed = {false, true, false, true};
            game.jokersLeft -= 1;
        }
        r.pointsWon = r.right() ? 100 - round : 0;
        r.tenths = move == 'T' ? 300 : round;
        game.rounds.push_back(r);
    }
    game.outcome = PlayedGame::outcomeOf(game.rounds);
    return game;
}

// A game played with the set `set`, its rounds as fixtureGame's: round r asks the set's question
// texts[r - 1] in the category "Eigene", its answers that text with " A" to " D"; a round beyond
// the texts is one the set does not cover and asks Kolibrix's question 20 (r - 1) + 1.
inline PlayedGame setGame(const QString& name, int points, const QString& set, const QStringList& texts,
                          const char* moves, int minute = 0)
{
    PlayedGame game = fixtureGame(name, points, moves, 0, minute);
    game.questionSet = set;
    for (RoundRecord& r : game.rounds) {
        if (r.round > texts.size())
            break;
        r.questionSet = set;
        r.questionNumber = 0;
        r.category = QStringLiteral("Eigene");
        r.question = texts[r.round - 1];
        for (int i = 0; i < 4; ++i)
            r.answers[std::size_t(i)] = r.question + QLatin1Char(' ') + QLatin1Char(char('A' + i));
    }
    return game;
}

// Looks into the file through a connection of its own, as another program would.
inline QStringList inspect(const QString& path, const QString& sql)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql))
                while (query.next())
                    rows.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return rows;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct HistoryFolder : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));
};

// A Klassenquiz of twenty rounds (or `rounds`): round r asks question 20 (r - 1) + 1 + offset
// with the bank's texts (again from the first after 400), on layout (r - 1) % 8 + 1. Each
// player's answers are a string of moves, one a round, taken again from its start when the game
// is longer: A to D
// the answer chosen (A is right), - none, . not played (before a late joiner joined), a or b
// A or B after a 50/50 joker took C and D. A right answer wins 100 less the round, at r tenths.
// The players are given in the order of the ranking, with their points as given.
struct ClassFixturePlayer {
    QString name;
    int place;
    int points;
    const char* moves;
};

inline ClassGame classFixture(const std::vector<ClassFixturePlayer>& players, const QString& set = QString(), int offset = 0,
                              int rounds = 20)
{
    ClassGame game;
    game.when = QDateTime(QDate(2027, 1, 4), QTime(10, 30), Qt::UTC);
    game.questionSet = set;
    for (int round = 1; round <= rounds; ++round) {
        RoundRecord r = fixtureGame(QString(), 0, "R", (20 * (round - 1) + offset) % 400).rounds.front();
        r.round = round;
        r.layout = (round - 1) % 8 + 1;
        r.chosen.reset();
        r.pointsWon = r.tenths = 0;
        if (!set.isEmpty() && round <= 2) { // the set covers the first two rounds
            r.questionSet = set;
            r.questionNumber = 0;
            r.question = QStringLiteral("%1: Frage %2").arg(set).arg(round);
            for (int i = 0; i < 4; ++i)
                r.answers[std::size_t(i)] = QStringLiteral("Antwort %1").arg(QLatin1Char(char('A' + i)));
        }
        game.rounds.push_back(r);
    }
    for (const ClassFixturePlayer& p : players) {
        ClassPlayerResult result{p.name, p.place, p.points, 0, 2, 0, {}};
        for (int round = 1; round <= rounds; ++round) {
            const char move = p.moves[std::size_t(round - 1) % std::strlen(p.moves)];
            ClassAnswer a;
            a.played = move != '.';
            if (move >= 'A' && move <= 'D')
                a.chosen = move - 'A';
            if (move == 'a' || move == 'b') {
                a.chosen = move - 'a';
                a.jokerUsed = true;
                a.removed = {false, false, true, true};
                result.jokersLeft -= 1;
            }
            a.tenths = a.chosen ? round : 0;
            a.pointsWon = a.right() ? 1000 - round : 0;
            result.rightAnswers += a.right() ? 1 : 0;
            result.answers.push_back(a);
        }
        result.jokerBonus = result.jokersLeft * 100;
        game.players.push_back(result);
    }
    return game;
}
