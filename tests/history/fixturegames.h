#pragma once
// Small games for the history's tests, written as a string of moves, and the history file of a
// test in its own temporary folder.
#include "bankquestions.h"
#include "gamehistory.h"
#include <QDir>
#include <QFile>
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
