#include "screen.h"

namespace {

struct ScreenMark {
    Screen screen;
    QWidget* (*mark)(const Elements&); // shown only on this screen, or on one above it
};

// From the top of the stage down. The answer field A stays shown from the question to the end
// screen ("Richtig", "Falsch" and the win included) and is never taken away by a joker.
const ScreenMark Marks[] = {
    {Screen::Farewell, [](const Elements& ui) -> QWidget* { return ui.farewell.panel; }},
    {Screen::Intro, [](const Elements& ui) -> QWidget* { return ui.intro.panel; }},
    {Screen::Review, [](const Elements& ui) -> QWidget* { return ui.review.panel; }},
    {Screen::Statistics, [](const Elements& ui) -> QWidget* { return ui.statistics.panel; }},
    {Screen::Info, [](const Elements& ui) -> QWidget* { return ui.info.panel; }},
    {Screen::Rules, [](const Elements& ui) -> QWidget* { return ui.rules.panel; }},
    {Screen::Highscore, [](const Elements& ui) -> QWidget* { return ui.highscore.panel; }},
    {Screen::NewGame, [](const Elements& ui) -> QWidget* { return ui.newGame.panel; }},
    {Screen::EndOfGame, [](const Elements& ui) -> QWidget* { return ui.welcome.playAgainButton; }},
    {Screen::Welcome, [](const Elements& ui) -> QWidget* { return ui.welcome.startButton; }},
    {Screen::BetweenRounds, [](const Elements& ui) -> QWidget* { return ui.play.categoryPanel; }},
    {Screen::Question, [](const Elements& ui) -> QWidget* { return ui.play.answerFields[0]; }},
};

}

Screen shownScreen(const Elements& ui)
{
    for (const ScreenMark& m : Marks)
        if (m.mark(ui)->isVisibleTo(ui.window))
            return m.screen;
    return Screen::None;
}
