// The lists and choice boxes of the panels, as a player opens them, in the game's look: an orange
// edge (yellow while the box has the keyboard's focus) round black, or the navy of the name box.
#include "gameplay.h"
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks, panel by panel, that a box is drawn in the game's colours. A row holds the clicks that
// lead to a panel, a function that picks the box there, and the colour expected inside it. The
// test makes the clicks in order, grabs the box as an image and compares two of its pixels.
struct LookRow {
    const char* what;
    std::vector<std::function<Element*(Elements&)>> clicks; // from the welcome screen
    std::function<QWidget*(Elements&)> box;
    QColor inside;
};

// Must share the row's namespace, as GoogleTest finds it by argument-dependent lookup.
void PrintTo(const LookRow& row, std::ostream* out) { *out << row.what; }

// Stays above Rows, which copies these colours while the file's globals are initialised in order.
const QColor Black(0, 0, 0), Navy(0, 0, 0x80);
Element* start(Elements& ui) { return ui.welcome.startButton; }
Element* highscore(Elements& ui) { return ui.welcome.highscoreButton; }
Element* statistics(Elements& ui) { return ui.highscore.statisticsButton; }

const LookRow Rows[] = {
    {"NewGameQuestions", {start}, [](Elements& ui) { return ui.newGame.questionsChoice; }, Navy},
    {"Sets", {start, [](Elements& ui) -> Element* { return ui.newGame.setsButton; }}, [](Elements& ui) { return ui.sets.sets; }, Black},
    {"SetFaults", {start, [](Elements& ui) -> Element* { return ui.newGame.setsButton; }}, [](Elements& ui) { return ui.sets.details; }, Black},
    {"StatisticsPlayers", {highscore, statistics}, [](Elements& ui) { return ui.statistics.playerChoice; }, Navy},
    {"StatisticsGames", {highscore, statistics}, [](Elements& ui) { return ui.statistics.games; }, Black},
    {"PracticeChoices", {highscore, statistics, [](Elements& ui) -> Element* { return ui.practice.startButton; }},
     [](Elements& ui) { return ui.practice.choices; }, Black},
    {"LobbyPlayers", {start, [](Elements& ui) -> Element* { return ui.klass.startButton; }}, [](Elements& ui) { return ui.klass.players; }, Black},
};

struct PanelLook : GamePlay, ::testing::WithParamInterface<LookRow> {};

TEST_P(PanelLook, ItsListOrChoiceShowsInTheGamesLook)
{
    // Each target is looked up just before its click; a failed click ends the test.
    for (const auto& click : GetParam().clicks)
        ASSERT_TRUE(clickLikePlayer(click(ui)));
    QWidget* box = GetParam().box(ui);
    ASSERT_TRUE(box->isVisible());
    const QImage shot = box->grab().toImage();
    // Half-way down, x = 0 hits the edge and x = 4 the inside, so an edge five image pixels wide
    // would fail.
    const QColor edge = shot.pixelColor(0, shot.height() / 2), inside = shot.pixelColor(4, shot.height() / 2);
    EXPECT_TRUE(edge == QColor(0xff, 0x80, 0x00) || (box->hasFocus() && edge == QColor(0xff, 0xff, 0x00)))
        << edge.name().toStdString();
    EXPECT_EQ(inside, GetParam().inside) << inside.name().toStdString();
}

// The row's text becomes part of the test's name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Panels, PanelLook, ::testing::ValuesIn(Rows), [](const auto& info) { return std::string(info.param.what); });

} // namespace
