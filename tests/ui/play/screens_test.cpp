// What each screen shows, reached as a player reaches it: every element of the stage and its
// panels that comes and goes, shown or not, by the name of what it shows.
#include "gameplay.h"
#include <QTest>
#include <map>
#include <set>

namespace {

// Walks the game to one screen after another with clicks and hand-made ticks, then compares which
// elements are shown with the set written down for that screen. elementsShown turns the stage into
// a map from name to shown or not; EachScreen checks that whole map for each row of Cases, and the
// last two tests compare such maps taken before and after a step. The intro is still open after
// SetUp, so a path that leaves it calls endIntro first. holdTimers keeps a screen from moving on
// by these timers before it has been looked at.
struct ScreenTable : GamePlay {
    void SetUp() override { w.fakes.cues.played.clear(); } // the intro stays until a case ends it

    void endIntro() { ui.screens->close(Screen::Intro); } // as the intro does after 14 seconds
    // Once these are stopped, the next step comes from a tick called by hand, such as
    // endScreenTick in endScreen. Stopping a timer that is not running does nothing.
    void holdTimers()
    {
        for (QTimer* timer : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen, ui.timers.farewell})
            timer->stop();
    }
    void click(QWidget* target) { ASSERT_TRUE(clickLikePlayer(target)) << target->objectName().toStdString(); }
    // Needs an open question. Field 1 is a wrong answer in any layout, because the fields go by
    // answer and not by place, and the game ends with it.
    void wrongAnswer()
    {
        click(ui.play.answerFields[1]);
        holdTimers();
    }
    void endScreen()
    {
        w.window->rounds().endScreenTick();
        holdTimers();
    }
    // playRightUntil answers rounds 1 to 19 and stops with question 20 shown; the click after it
    // answers the last one and wins.
    void winGame()
    {
        startGame();
        playRightUntil(20);
        click(ui.play.answerFields[0]);
        holdTimers();
    }

    // isVisibleTo asks whether the part would be visible if the window were: neither it nor a
    // parent below the window may be hidden. A part that merely lies under another counts as
    // shown, which is why a case can list "richtig" beneath the category panel.
    bool shown(const QWidget* part) const { return part->isVisibleTo(ui.window); }
    // The tick or cross beside an answer, wherever the round's layout put the answer.
    bool markBeside(Game::Answer answer) const
    {
        // The marks belong to places and the fields to answers, so the place has to be found
        // first. With answer A at the top right, place 1, its mark is verdictMarks[1].
        for (int place = 0; place < 4; ++place)
            if (w.window->board().fieldAt(place) == ui.play.answerFields[answer])
                return shown(ui.play.verdictMarks[std::size_t(place)]);
        return false;
    }
    bool allShown(std::initializer_list<const QWidget*> parts) const
    {
        return std::all_of(parts.begin(), parts.end(), [this](const QWidget* p) { return shown(p); });
    }

    // Every element that comes and goes, by name; a group is shown when all of it is.
    std::map<std::string, bool> elementsShown() const
    {
        const WelcomeScreen& m = ui.welcome;
        const PlayScreen& p = ui.play;
        // An element added here must also be named in every case that shows it, as the cases take
        // whatever they do not name for hidden.
        std::map<std::string, bool> s;
        // Exactly one of the title pictures has to be shown; none, or two at once, counts as no
        // title.
        s["title"] = std::count_if(m.titles.begin(), m.titles.end(), [this](const Image* t) { return shown(t); }) == 1;
        s["categoryPanel"] = shown(p.categoryPanel);
        s["greeting"] = shown(m.greeting);
        s["f8Hint"] = shown(m.f8Hint);
        s["highscoreButton"] = shown(m.highscoreButton);
        s["startButton"] = shown(m.startButton);
        s["playAgainButton"] = shown(m.playAgainButton);
        s["infoButton"] = shown(m.infoButton);
        s["rulesButton"] = shown(m.rulesButton);
        s["endButton"] = shown(m.endButton);
        s["reviewButton"] = shown(m.reviewButton);
        for (std::size_t round = 1; round <= 20; ++round)
            s["categoryPicture" + std::to_string(round)] = shown(p.categoryPictures[round - 1]);
        s["maxPoints"] = allShown({p.maxPointsCaption, p.maxPoints});
        s["roundNumber"] = allShown({p.roundCaption, p.roundNumber});
        s["categoryName"] = allShown({p.categoryCaption, p.categoryName});
        s["pointsToWin"] = allShown({p.pointsToWinCaption, p.pointsToWin});
        s["questionText"] = shown(p.questionText);
        s["timeBar"] = allShown({p.timeBar, p.timeBarBack});
        for (Game::Answer a : {Game::A, Game::B, Game::C, Game::D}) {
            s[std::string("answer") + char('A' + a)] = shown(p.answerFields[a]);
            s[std::string("markBeside") + char('A' + a)] = markBeside(a);
        }
        s["answerFrames"] = std::all_of(p.answerFrames.begin(), p.answerFrames.end(), [this](const Line* l) { return shown(l); })
            && std::all_of(p.placeKeys.begin(), p.placeKeys.end(), [this](const Label* k) { return shown(k); });
        s["leftJoker"] = shown(p.leftJoker);
        s["rightJoker"] = shown(p.rightJoker);
        s["playerAndScore"] = allShown({p.playerName, p.scoreCaption, p.scoreText});
        s["richtig"] = shown(p.rightVerdict);
        s["falsch"] = shown(p.wrongVerdict);
        s["rosette"] = shown(p.rosette);
        s["balloons"] = shown(p.balloons);
        s["endResult"] = shown(p.endResult);
        s["stripe"] = shown(p.stripe);
        s["newGamePanel"] = shown(ui.newGame.panel);
        s["highscorePanel"] = shown(ui.highscore.panel);
        s["rulesPanel"] = shown(ui.rules.panel);
        s["infoPanel"] = shown(ui.info.panel);
        s["reviewPanel"] = shown(ui.review.panel);
        s["statisticsPanel"] = shown(ui.statistics.panel);
        s["historyNotice"] = shown(ui.statistics.notice);
        s["clearQuestion"] = shown(ui.statistics.confirmation);
        s["introPanel"] = shown(ui.intro.panel);
        s["farewellPanel"] = shown(ui.farewell.panel);
        return s;
    }
};

// reach is a plain function pointer, so the lambdas in Cases capture nothing and do everything
// through the ScreenTable they are handed.
struct ScreenCase {
    const char* screen;
    void (*reach)(ScreenTable&);
    std::set<std::string> shown; // everything else is hidden
};
// GoogleTest finds this by its name and prints the screen's name for the parameter instead of the
// raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen; }

struct EachScreen : ScreenTable, ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EachScreen, ShowsItsElementsAndNoOthers)
{
    const ScreenCase& c = GetParam();
    c.reach(*this);
    // A failed ASSERT in click or startGame leaves only that helper, not the test. Stopping here
    // keeps one missed click from being followed by misleading reports about a screen that was
    // never reached.
    if (HasFatalFailure())
        return;
    // Both directions are checked: an element missing from the screen and one that should not be
    // there. The names in a case have to be spelt as in elementsShown, since the loop runs over
    // that map's keys.
    for (const auto& [name, isShown] : elementsShown())
        EXPECT_EQ(isShown, c.shown.count(name) == 1) << c.screen << ": " << name;
}

#define MENU "highscoreButton", "startButton", "infoButton", "rulesButton", "endButton"
#define WELCOME "title", "categoryPanel", "greeting", "stripe"
#define END_MENU "title", "stripe", "endButton", "rulesButton", "highscoreButton", "infoButton", "playAgainButton", "reviewButton", \
                 "endResult"
#define BOARD "answerA", "answerB", "answerC", "answerD", "answerFrames", "playerAndScore"
#define QUESTION_HEAD "title", "stripe", "roundNumber", "categoryName", "pointsToWin"

// The rows tell what a step takes away and what stays. A time out is reached with 300 ticks and
// marks only the right answer, A, for no field was clicked, while a wrong click marks A and B.
// After a wrong answer the jokers are gone, after a right one they remain. With the high score
// open, its own button is missing from the menu. The farewell after a won game takes the rosette
// away but leaves the balloons.
const ScreenCase Cases[] = {
    {"intro", [](ScreenTable&) {}, {"introPanel", WELCOME, "f8Hint", MENU}},
    {"welcome", [](ScreenTable& t) { t.endIntro(); }, {WELCOME, "f8Hint", MENU}},
    {"new game", [](ScreenTable& t) { t.endIntro(); t.click(t.ui.welcome.startButton); }, {"title", "stripe", "newGamePanel"}},
    {"round 1 between rounds", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.holdTimers(); },
     {WELCOME, "categoryPicture1", "maxPoints", BOARD, "leftJoker", "rightJoker"}},
    {"question", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.showQuestion(); t.holdTimers(); },
     {QUESTION_HEAD, "questionText", "timeBar", BOARD, "leftJoker", "rightJoker"}},
    {"right answer", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.showQuestion(); t.click(t.ui.play.answerFields[0]); t.holdTimers(); },
     {QUESTION_HEAD, "richtig", "timeBar", BOARD, "markBesideA", "leftJoker", "rightJoker"}},
    {"round 2 between rounds, Richtig beneath",
     [](ScreenTable& t) { t.endIntro(); t.startGame(); t.showQuestion(); t.click(t.ui.play.answerFields[0]); t.game.transitionTick(); t.holdTimers(); },
     {WELCOME, "categoryPicture2", "maxPoints", BOARD, "leftJoker", "rightJoker", "richtig"}},
    {"wrong answer", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.playRightUntil(2); t.wrongAnswer(); },
     {QUESTION_HEAD, "falsch", "timeBar", BOARD, "markBesideA", "markBesideB"}},
    {"time out", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.showQuestion(); t.tick(300); t.holdTimers(); },
     {QUESTION_HEAD, "falsch", BOARD, "markBesideA"}},
    {"end of a lost game", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.playRightUntil(2); t.wrongAnswer(); t.endScreen(); },
     {END_MENU, "roundNumber", "categoryName", "falsch"}},
    {"won", [](ScreenTable& t) { t.endIntro(); t.winGame(); },
     {"title", "stripe", "categoryName", "questionText", "timeBar", BOARD, "markBesideA", "rosette"}},
    {"end of a won game", [](ScreenTable& t) { t.endIntro(); t.winGame(); t.endScreen(); },
     {END_MENU, "categoryName", "questionText", "rosette", "balloons"}},
    {"welcome after Noch mal", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.showQuestion(); t.wrongAnswer(); t.endScreen(); t.click(t.ui.welcome.playAgainButton); },
     {WELCOME, MENU, "reviewButton"}},
    {"rules", [](ScreenTable& t) { t.endIntro(); t.click(t.ui.welcome.rulesButton); }, {WELCOME, "f8Hint", MENU, "rulesPanel"}},
    {"info", [](ScreenTable& t) { t.endIntro(); t.click(t.ui.welcome.infoButton); }, {WELCOME, "f8Hint", MENU, "infoPanel"}},
    {"high score", [](ScreenTable& t) { t.endIntro(); t.click(t.ui.welcome.highscoreButton); },
     {WELCOME, "f8Hint", "startButton", "infoButton", "rulesButton", "endButton", "highscorePanel"}},
    {"high score over a won game's end", [](ScreenTable& t) { t.endIntro(); t.winGame(); t.endScreen(); t.click(t.ui.welcome.highscoreButton); },
     {"title", "stripe", "endButton", "rulesButton", "infoButton", "playAgainButton", "reviewButton", "categoryName", "questionText", "rosette",
      "balloons", "endResult", "highscorePanel"}},
    {"statistics", [](ScreenTable& t) { t.endIntro(); t.click(t.ui.welcome.highscoreButton); t.click(t.ui.highscore.statisticsButton); },
     {WELCOME, "f8Hint", "startButton", "infoButton", "rulesButton", "endButton", "highscorePanel", "statisticsPanel"}},
    {"Verlauf löschen asks",
     [](ScreenTable& t) {
         // The game is lost first, so the panels open over its end screen. The elements expected
         // are those of that end without "highscoreButton", plus the three things opened over it:
         // high score, statistics and the question.
         t.endIntro(); t.startGame(); t.showQuestion(); t.wrongAnswer(); t.endScreen();
         t.click(t.ui.welcome.highscoreButton); t.click(t.ui.highscore.statisticsButton); t.click(t.ui.statistics.clearButton);
     },
     {"title", "stripe", "endButton", "rulesButton", "infoButton", "playAgainButton", "reviewButton", "roundNumber", "categoryName", "falsch",
      "endResult", "highscorePanel", "statisticsPanel", "clearQuestion"}},
    {"Rückblick", [](ScreenTable& t) { t.endIntro(); t.startGame(); t.showQuestion(); t.wrongAnswer(); t.endScreen(); t.click(t.ui.welcome.reviewButton); },
     {END_MENU, "roundNumber", "categoryName", "falsch", "reviewPanel"}},
    {"farewell", [](ScreenTable& t) { t.endIntro(); t.click(t.ui.welcome.endButton); t.holdTimers(); }, {WELCOME, "f8Hint", MENU, "farewellPanel"}},
    {"farewell after a won game", [](ScreenTable& t) { t.endIntro(); t.winGame(); t.endScreen(); t.click(t.ui.welcome.endButton); t.holdTimers(); },
     {END_MENU, "categoryName", "questionText", "balloons", "farewellPanel"}},
};

// Every row becomes a test of its own with a new window, so no case starts where another ended.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::ValuesIn(Cases));

// A joker takes two wrong answers and itself away, on the question and after its answer.
TEST_F(ScreenTable, AJokerTakesItselfAndTwoWrongAnswersAway)
{
    endIntro();
    startGame();
    showQuestion();
    click(ui.play.leftJoker);
    std::map<std::string, bool> s = elementsShown();
    EXPECT_FALSE(s["leftJoker"]);
    EXPECT_TRUE(s["rightJoker"]);
    EXPECT_TRUE(s["answerA"]);
    // Which wrong answer stays is left open; the sum only demands that it is one of the three.
    EXPECT_EQ(int(s["answerB"]) + int(s["answerC"]) + int(s["answerD"]), 1);
    click(ui.play.answerFields[0]);
    const std::map<std::string, bool> answered = elementsShown();
    // s still holds the state before the click, so this shows that the answer neither brings any
    // of these back nor takes more away.
    for (const char* name : {"leftJoker", "rightJoker", "answerA", "answerB", "answerC", "answerD"})
        EXPECT_EQ(answered.at(name), s.at(name)) << name;
    game.transitionTick(); // the next round brings all four answers back, the joker used stays away
    s = elementsShown();
    EXPECT_TRUE(s["answerB"] && s["answerC"] && s["answerD"]);
    EXPECT_FALSE(s["leftJoker"]);
}

// Closing a panel leaves the screen beneath as it was, the panels opened over it closing too.
TEST_F(ScreenTable, EachPanelClosesOntoTheScreenItWasOpenedFrom)
{
    endIntro();
    startGame();
    showQuestion();
    wrongAnswer();
    endScreen();
    const std::map<std::string, bool> endOfGame = elementsShown();
    click(ui.welcome.highscoreButton);
    const std::map<std::string, bool> highscore = elementsShown();
    click(ui.highscore.statisticsButton);
    click(ui.statistics.clearButton);
    // Closed one by one here: the question by its cancel button, then the statistics. The second
    // way, further down, closes the statistics with the question still open, and both must end at
    // the same high score screen.
    click(ui.statistics.cancelButton);
    click(ui.statistics.backButton);
    EXPECT_EQ(elementsShown(), highscore);
    click(ui.highscore.backButton);
    EXPECT_EQ(elementsShown(), endOfGame);
    click(ui.welcome.highscoreButton);
    click(ui.highscore.statisticsButton);
    click(ui.statistics.clearButton);
    click(ui.statistics.backButton); // the question goes with the statistics
    EXPECT_EQ(elementsShown(), highscore);
    click(ui.highscore.statisticsButton); // and does not come back with them
    EXPECT_FALSE(elementsShown().at("clearQuestion"));
}

} // namespace
