#pragma once
// A game against the core alone, with a score file in a folder of its own and a seeded generator,
// and the steps a case takes most: on to the open question, the clock's ticks, right answers.
#include "game.h"
#include "highscores.h"
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct CoreGame : ::testing::Test {
    explicit CoreGame(unsigned seed) : random(seed) {}

    QTemporaryDir dir;
    Highscores highscores{dir.filePath(QStringLiteral("VKKolibrix.vkx"))};
    Random random;
    Game game{random, highscores};

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(dir.isValid());
        highscores.load();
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
