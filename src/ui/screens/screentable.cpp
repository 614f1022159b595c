/*
 * Works out which of the window's widgets are visible for a stack of screens. Rows gives each
 * screen its parts and the condition for each; TakenAway gives what an opening panel removes from
 * below. shownOn walks both, and collect turns a row into widgets through two sieves: the row's
 * condition for the whole part, then ScreenParts::chosen for each widget. elements lists all that
 * Rows can show, and ScreenState hides whatever of it shownOn leaves out. The result depends on
 * the arguments alone, so closing a panel needs no undoing, just another call.
 */
#include "screentable.h"
#include "screenparts.h"

namespace {

using ScreenParts::Part;
using ScreenParts::chosen;
using ScreenParts::partElements;

using When = bool (*)(const ScreenFacts&);
// Stands for "no condition", so collect can call every row's when without testing for null.
bool always(const ScreenFacts&) { return true; }
// The opposite of afterAGame: the welcome screen has either the F8 hint or the "Rückblick" button,
// not both.
bool beforeFirstGame(const ScreenFacts& f) { return !f.gameKept; }
bool afterAGame(const ScreenFacts& f) { return f.gameKept; }
// In round 1 no answer has come before, so there is no "Richtig" to carry over; from round 2 on
// there is.
bool afterARound(const ScreenFacts& f) { return f.round > 1; }
// The opposite of won, so the end screen gets either the round number and "Falsch" or the winner's
// message and the rosette.
bool lost(const ScreenFacts& f) { return !f.won; }
bool won(const ScreenFacts& f) { return f.won; }
// On the lost screen this tells the two ways of losing apart: after a wrong answer the time bar
// stays, after the time ran out it is gone.
bool inTime(const ScreenFacts& f) { return !f.timedOut; }
// Asks for the round alone, not for how the game ended.
bool lastRound(const ScreenFacts& f) { return f.round == 20; }
bool historyProblem(const ScreenFacts& f) { return f.historyProblem; }
// One of three cases that share a place between rounds. A question with its own picture shows
// RoundPhoto; without one, the game's own category shows RoundPicture, which chosen sees to; any
// other category shows the neutral card. Changing one condition means checking the other two, or
// two pictures overlap or none shows.
bool setCategory(const ScreenFacts& f) { return !f.ownCategory && !f.questionPicture; }
bool questionPicture(const ScreenFacts& f) { return f.questionPicture; }
bool practiceRight(const ScreenFacts& f) { return f.practiceRight; }
// Together with practiceRight it gives an answered practice question exactly one verdict.
bool practiceWrong(const ScreenFacts& f) { return !f.practiceRight; }
// Adds "Pause" and removes nothing: the countdown's condition does not ask for it, so both can be
// on the screen.
bool classPaused(const ScreenFacts& f) { return f.classPaused; }
bool classReturning(const ScreenFacts& f) { return f.classReturning; }
// The countdown gives way to "Anna kommt zurück?", which stands in its place.
bool classCountdown(const ScreenFacts& f) { return f.classClock && !f.classReturning; }
// "Ohne Uhr" has no time to show, neither as seconds nor as the hourglass's bar.
bool classClockRuns(const ScreenFacts& f) { return f.classClock; }
// Splits the class's end in two steps on the same panel: first the podium with balloons and
// rosette, then, once this is false, the whole ranking.
bool classCelebrating(const ScreenFacts& f) { return f.classCelebrating; }
bool classCelebrated(const ScreenFacts& f) { return !f.classCelebrating; }
// Brings in the number's box but does not take the answers away: their rows do not ask for it, so
// they go only if answerLeft and placeUsed say so.
bool estimating(const ScreenFacts& f) { return f.estimating; }
bool jokersBlocked(const ScreenFacts& f) { return f.jokersBlocked; }
// Shows the number line; chosen tests the same fact the other way round to drop the counts, so the
// verdict has one or the other.
bool classGuesses(const ScreenFacts& f) { return f.classGuesses; }
bool classTeams(const ScreenFacts& f) { return f.classTeams; }
// Needs both facts, as the teams' ranking stands beside the whole ranking and must wait with it
// until the podium is over.
bool classTeamsCelebrated(const ScreenFacts& f) { return f.classTeams && !f.classCelebrating; }

// One entry of either table: on this screen, this part, under this condition. A screen's entries
// need not stand together, since the lookups go through the whole table.
struct Row {
    Screen screen;
    Part part;
    // The default lets an entry with just a screen and a part apply whatever the facts are.
    When when = always;
};

// Panels show only their own parts: what they open over stays beneath them as it was.
const Row Rows[] = {
    {Screen::Welcome, Part::Title},
    {Screen::Welcome, Part::CategoryPanel},
    {Screen::Welcome, Part::F8Hint, beforeFirstGame},
    {Screen::Welcome, Part::Menu},
    {Screen::Welcome, Part::ReviewButton, afterAGame}, // from the end of a game until the next "OK"

    {Screen::NewGame, Part::Title},
    {Screen::NewGame, Part::NewGamePanel},

    {Screen::BetweenRounds, Part::Title},
    {Screen::BetweenRounds, Part::CategoryPanel},
    {Screen::BetweenRounds, Part::RoundPicture},
    {Screen::BetweenRounds, Part::NeutralCategory, setCategory},
    {Screen::BetweenRounds, Part::RoundPhoto, questionPicture},
    {Screen::BetweenRounds, Part::MaxPoints},
    {Screen::BetweenRounds, Part::AnswersLeft},
    {Screen::BetweenRounds, Part::AnswerFrames},
    {Screen::BetweenRounds, Part::JokersLeft},
    {Screen::BetweenRounds, Part::PlayerAndScore},
    {Screen::BetweenRounds, Part::RightVerdict, afterARound}, // "Richtig" stays until the next question

    {Screen::Question, Part::Title},
    {Screen::Question, Part::RoundNumber},
    {Screen::Question, Part::CategoryName},
    {Screen::Question, Part::PointsToWin},
    {Screen::Question, Part::QuestionText},
    {Screen::Question, Part::QuestionPhoto, questionPicture},
    {Screen::Question, Part::TimeBar, inTime}, // it goes the moment the time is out
    {Screen::Question, Part::AnswersLeft},
    {Screen::Question, Part::AnswerFrames},
    {Screen::Question, Part::EstimateBox, estimating},
    {Screen::Question, Part::JokerNote, jokersBlocked},
    {Screen::Question, Part::VerdictMarks},
    {Screen::Question, Part::JokersLeft},
    {Screen::Question, Part::PlayerAndScore},

    {Screen::Answered, Part::Title},
    {Screen::Answered, Part::RoundNumber},
    {Screen::Answered, Part::CategoryName},
    {Screen::Answered, Part::PointsToWin},
    {Screen::Answered, Part::TimeBar},
    {Screen::Answered, Part::AnswersLeft},
    {Screen::Answered, Part::AnswerFrames},
    {Screen::Answered, Part::VerdictMarks},
    {Screen::Answered, Part::JokersLeft},
    {Screen::Answered, Part::PlayerAndScore},
    {Screen::Answered, Part::RightVerdict},

    {Screen::GameLost, Part::Title},
    {Screen::GameLost, Part::RoundNumber},
    {Screen::GameLost, Part::CategoryName},
    {Screen::GameLost, Part::PointsToWin},
    {Screen::GameLost, Part::TimeBar, inTime},
    {Screen::GameLost, Part::AnswersLeft},
    {Screen::GameLost, Part::AnswerFrames},
    {Screen::GameLost, Part::VerdictMarks},
    {Screen::GameLost, Part::PlayerAndScore},
    {Screen::GameLost, Part::WrongVerdict},

    {Screen::GameWon, Part::Title},
    {Screen::GameWon, Part::CategoryName},
    {Screen::GameWon, Part::QuestionText}, // the winner's message
    {Screen::GameWon, Part::TimeBar},
    {Screen::GameWon, Part::AnswersLeft},
    {Screen::GameWon, Part::AnswerFrames},
    {Screen::GameWon, Part::VerdictMarks},
    {Screen::GameWon, Part::PlayerAndScore},
    {Screen::GameWon, Part::Rosette},

    {Screen::EndOfGame, Part::Title},
    {Screen::EndOfGame, Part::EndMenu},
    {Screen::EndOfGame, Part::CategoryName},
    {Screen::EndOfGame, Part::RoundNumber, lost},
    {Screen::EndOfGame, Part::WrongVerdict, lost},
    {Screen::EndOfGame, Part::QuestionText, won},
    {Screen::EndOfGame, Part::Rosette, won},
    {Screen::EndOfGame, Part::Balloons, lastRound},
    {Screen::EndOfGame, Part::EndResult},

    // Üben: the game's board without points, jokers or clock.
    {Screen::Practice, Part::Title},
    {Screen::Practice, Part::PracticeProgress},
    {Screen::Practice, Part::PracticeQuit},
    {Screen::Practice, Part::CategoryName},
    {Screen::Practice, Part::QuestionText},
    {Screen::Practice, Part::QuestionPhoto, questionPicture},
    {Screen::Practice, Part::AnswersLeft},
    {Screen::Practice, Part::AnswerFrames},
    {Screen::Practice, Part::EstimateBox, estimating},

    {Screen::PracticeAnswered, Part::Title},
    {Screen::PracticeAnswered, Part::PracticeProgress},
    {Screen::PracticeAnswered, Part::PracticeQuit},
    {Screen::PracticeAnswered, Part::CategoryName},
    {Screen::PracticeAnswered, Part::AnswersLeft},
    {Screen::PracticeAnswered, Part::AnswerFrames},
    {Screen::PracticeAnswered, Part::VerdictMarks},
    {Screen::PracticeAnswered, Part::RightVerdict, practiceRight},
    {Screen::PracticeAnswered, Part::WrongVerdict, practiceWrong},
    {Screen::PracticeAnswered, Part::PracticeVerdict},

    {Screen::PracticeDone, Part::Title},
    {Screen::PracticeDone, Part::PracticeSummary},

    // The Klassenquiz: its lobby and end on panels of their own, its rounds on the game's board.
    {Screen::NewGame, Part::ClassButton},
    {Screen::ClassLobby, Part::Title},
    {Screen::ClassLobby, Part::ClassLobby},
    {Screen::ClassLobby, Part::ClassReturning, classReturning},

    {Screen::ClassQuestion, Part::Title},
    {Screen::ClassQuestion, Part::RoundNumber},
    {Screen::ClassQuestion, Part::CategoryName},
    {Screen::ClassQuestion, Part::ClassPoints},
    {Screen::ClassQuestion, Part::QuestionText},
    {Screen::ClassQuestion, Part::QuestionPhoto, questionPicture},
    {Screen::ClassQuestion, Part::TimeBar, classClockRuns},
    {Screen::ClassQuestion, Part::AnswersLeft},
    {Screen::ClassQuestion, Part::ClassAnswerFrames},
    {Screen::ClassQuestion, Part::ClassAnswered},
    {Screen::ClassQuestion, Part::ClassPaused, classPaused},
    {Screen::ClassQuestion, Part::ClassCountdown, classCountdown},
    {Screen::ClassQuestion, Part::ClassReturning, classReturning},

    {Screen::ClassVerdict, Part::Title},
    {Screen::ClassVerdict, Part::RoundNumber},
    {Screen::ClassVerdict, Part::AnswersLeft},
    {Screen::ClassVerdict, Part::ClassAnswerFrames},
    {Screen::ClassVerdict, Part::VerdictMarks},
    {Screen::ClassVerdict, Part::ClassAnswered},
    {Screen::ClassVerdict, Part::ClassCounts},
    {Screen::ClassVerdict, Part::ClassGuesses, classGuesses},
    {Screen::ClassVerdict, Part::ClassVerdict},
    {Screen::ClassVerdict, Part::ClassReturning, classReturning},
    {Screen::ClassVerdict, Part::ClassTeams, classTeams},

    {Screen::ClassEnd, Part::Title},
    {Screen::ClassBonus, Part::Title},
    {Screen::ClassBonus, Part::ClassBonus},
    {Screen::ClassEnd, Part::ClassEnd},
    {Screen::ClassEnd, Part::ClassCelebration, classCelebrating},
    {Screen::ClassEnd, Part::ClassPodium, classCelebrating},
    {Screen::ClassEnd, Part::ClassRanking, classCelebrated},
    {Screen::ClassEnd, Part::ClassEndTeams, classTeamsCelebrated},

    {Screen::Highscore, Part::HighscorePanel},
    {Screen::Rules, Part::RulesPanel},
    {Screen::Info, Part::InfoPanel},
    {Screen::Review, Part::ReviewPanel},
    {Screen::Statistics, Part::StatisticsPanel},
    {Screen::Statistics, Part::HistoryButtons},
    {Screen::Statistics, Part::HistoryNotice, historyProblem},
    {Screen::ClearingHistory, Part::ClearQuestion},
    {Screen::Sets, Part::SetsPanel},
    {Screen::SetQuestion, Part::SetQuestion},
    {Screen::SetEditor, Part::SetEditor},
    {Screen::SetEditorQuestion, Part::SetEditorQuestion},
    {Screen::PracticeChoice, Part::PracticeChoice},
    {Screen::ClassQuit, Part::ClassQuit},
    {Screen::ClassRemove, Part::ClassRemove},
    {Screen::ClassResume, Part::ClassResume},
    {Screen::Intro, Part::IntroPanel},
    {Screen::Farewell, Part::FarewellPanel},
};

// What a panel takes away from the screen beneath it.
const Row TakenAway[] = {
    {Screen::Highscore, Part::HighscoreButton},
    {Screen::Farewell, Part::Rosette}, // it would stand out above the panel
    {Screen::ClearingHistory, Part::HistoryButtons}, // covered by the question: no focus goes there
    // The class room kept from before is answered first: no game starts over it.
    {Screen::ClassResume, Part::Menu},
    {Screen::ClassResume, Part::ReviewButton},
};

// Adds to the set and never clears it, so several rows can gather into one. It serves both tables:
// for Rows the set is what to show, for TakenAway what to remove.
void collect(const Elements& ui, const Row& row, const ScreenFacts& facts, QSet<QWidget*>& into)
{
    if (!row.when(facts))
        return;
    // The positions must be those of the unfiltered list, as chosen works out the answer, round or
    // place from them.
    const QList<QWidget*> parts = partElements(ui, row.part);
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (chosen(row.part, i, facts))
            into.insert(parts[i]);
}

} // namespace

namespace ScreenTable {

// Leaves conditions and facts aside on purpose: ScreenState must also know the widgets that are
// hidden now, such as the title bands not drawn, to be able to hide them. The order is that of
// first appearance in Rows, and ScreenState hides and shows in that order.
QList<QWidget*> elements(const Elements& ui)
{
    QList<QWidget*> all;
    for (const Row& row : Rows)
        for (QWidget* part : partElements(ui, row.part))
            if (!all.contains(part))
                all << part;
    return all;
}

// Builds the picture from the bottom up: the screen beneath, then each panel in the order it was
// opened. The panels must come bottom to top, because each one removes only from what has been
// gathered before it.
QSet<QWidget*> shownOn(const Elements& ui, Screen beneath, const QList<Screen>& panels, const ScreenFacts& facts)
{
    QSet<QWidget*> shown;
    for (const Row& row : Rows)
        if (row.screen == beneath)
            collect(ui, row, facts, shown);
    for (Screen panel : panels) {
        // Removal comes before the panel's own rows, so a panel cannot take away what it shows
        // itself. With the statistics open and "Verlauf löschen" asking over them, the statistics
        // add the two history buttons, then the question removes them and adds itself.
        for (const Row& row : TakenAway) {
            if (row.screen != panel)
                continue;
            // A set of its own, because collect can only add. Subtracting drops a widget however
            // many rows had put it there, and does nothing if it was not shown: over a lost game's
            // end screen the farewell panel finds no rosette to remove.
            QSet<QWidget*> gone;
            collect(ui, row, facts, gone);
            shown.subtract(gone);
        }
        for (const Row& row : Rows)
            if (row.screen == panel)
                collect(ui, row, facts, shown);
    }
    return shown;
}

} // namespace ScreenTable
