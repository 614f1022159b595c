#pragma once
// A game against the core alone, with a seeded generator and the finished games it reported, and
// the steps a case takes most: on to the open question, the clock's ticks, right answers.
#include "game.h"
#include <QLocale>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct CoreGame : ::testing::Test {
    explicit CoreGame(unsigned seed) : random(seed) {}

    Random random;
    Game game{random};
    // The name and points of every game the core reported finished, in order.
    std::vector<std::pair<QString, int>> finishedGames;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QObject::connect(&game, &Game::finished, [this](const QString& name, std::int16_t points) {
            finishedGames.emplace_back(name, points);
        });
    }
    // Steps the transition until the question is open.
    void toQuestion()
    {
        for (int i = 0; i < 3 && !game.questionOpen(); ++i)
            game.transitionTick();
        ASSERT_TRUE(game.questionOpen());
    }
    void startAndAsk(const QString& name = QStringLiteral("Anna"))
    {
        game.start(name);
        toQuestion();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            game.tick();
    }
    // Answers right, from the current round, until `round` is reached and its question open.
    void answerRightUntil(int round)
    {
        while (game.round() < round) {
            game.answer(Game::A);
            toQuestion();
        }
    }
};
