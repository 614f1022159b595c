#pragma once
// Plays the game the way a player does: clicks where the player clicks, ticks the timers by hand.
#include "testwindow.h"
#include "answerboard.h"
#include "game.h"
#include "roundview.h"
#include "tenths.h"
#include "units.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

struct GamePlay : ::testing::Test {
    TestWindow w{7};
    Elements& ui = w.ui;
    Game& game = w.window->game();

    void SetUp() override
    {
        ui.screens->close(Screen::Intro); // the intro is over
        w.fakes.cues.played.clear();
    }

    // Start, a name, OK: round 1's category panel is shown.
    void startGame(const QString& name = QStringLiteral("Anna"))
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        ui.newGame.nameBox->setText(name);
        ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    }
    // Steps the transition (Timer1) until the question is shown.
    void showQuestion()
    {
        for (int i = 0; i < 3 && !game.questionOpen(); ++i)
            game.transitionTick();
        ASSERT_TRUE(game.questionOpen());
    }
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            game.tick();
    }
    // Answers rounds right, from the current one, until `round` is reached and its question shown.
    void playRightUntil(int round)
    {
        showQuestion();
        while (game.round() < round) {
            ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
            showQuestion();
        }
    }
    // The events that waited meanwhile run now, after the handler that was running has returned.
    static void runWaitingEvents() { QCoreApplication::processEvents(); }
    bool isColour(Label* field, std::uint32_t bgr) const { return field->backColor() == bgrColor(bgr); }
};
