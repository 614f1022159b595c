#pragma once
// Plays the game the way a player does: clicks where the player clicks, ticks the timers by hand.
#include "testwindow.h"
#include "roundflow.h"
#include "questionclock.h"
#include "answerboard.h"
#include "tenths.h"
#include "units.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

struct GamePlay : ::testing::Test {
    TestWindow w{7};
    Elements& ui = w.ui;
    GameState& state = w.state;
    RoundFlow& flow = w.window->flow();
    QuestionClock& clock = w.window->clock();

    void SetUp() override
    {
        ui.Frame7->hide(); // the intro is over
        w.fakes.cues.played.clear();
    }

    // Start, a name, OK: round 1's category panel is shown.
    void startGame(const QString& name = QStringLiteral("Anna"))
    {
        ASSERT_TRUE(clickLikePlayer(ui.Image22));
        ui.Text8->setText(name);
        ASSERT_TRUE(clickLikePlayer(ui.Image24));
    }
    // Ticks Timer1 until the question is shown.
    void showQuestion()
    {
        for (int i = 0; i < 3 && !flow.questionOpen(); ++i)
            flow.TransitionTick();
        ASSERT_TRUE(flow.questionOpen());
    }
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            clock.ClockTick();
    }
    // Answers rounds right, from the current one, until `round` is reached and its question shown.
    void playRightUntil(int round)
    {
        showQuestion();
        while (state.Round < round) {
            ASSERT_TRUE(clickLikePlayer(ui.Labela));
            showQuestion();
        }
    }
    bool isColour(Label* field, std::uint32_t bgr) const { return field->BackColor() == bgrColor(bgr); }
};
