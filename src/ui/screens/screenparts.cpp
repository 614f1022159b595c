/*
 * Turns each named part of the window into the widgets that make it up and, for parts made of
 * several alike widgets, decides which of them the game's state lets through. partElements knows
 * the window-wide parts and hands the rest to playParts for the play screen. The screen table asks
 * partElements for a list and then asks chosen about each position in it, so the order of the
 * lists and the index arithmetic in chosen have to agree. Neither shows or hides a widget or keeps
 * any state.
 */
#include "screenparts.h"

namespace ScreenParts {
namespace {

// Copies the pointers, not the widgets, and keeps the array's order. chosen relies on that order:
// position 2 of the answer fields is tested against answerLeft[2].
template <class Array> QList<QWidget*> list(const Array& items) { return QList<QWidget*>(items.begin(), items.end()); }

// Reached through the default case of partElements. A part with a case in neither switch comes out
// as an empty list, so a table row naming it adds nothing and no error tells of it: a new Part
// needs its case in one of the two.
QList<QWidget*> playParts(const PlayScreen& p, Part part)
{
    switch (part) {
    case Part::RoundPicture: return list(p.categoryPictures);
    case Part::NeutralCategory: return {p.neutralCategoryPicture, p.neutralCategoryName};
    case Part::RoundPhoto: return {p.roundPhoto};
    case Part::QuestionPhoto: return {p.questionPhoto};
    case Part::MaxPoints: return {p.maxPointsCaption, p.maxPoints};
    case Part::RoundNumber: return {p.roundCaption, p.roundNumber};
    case Part::CategoryName: return {p.categoryCaption, p.categoryName};
    case Part::PointsToWin: return {p.pointsToWinCaption, p.pointsToWin};
    case Part::QuestionText: return {p.questionText};
    case Part::TimeBar: return {p.timeBar, p.timeBarBack};
    case Part::AnswersLeft: return list(p.answerFields);
    // The frames must come first and number 16, four to a place, because chosen takes positions
    // from 16 on as keys: position 6 is a line round place 1, position 18 the key of place 2.
    case Part::AnswerFrames: return list(p.answerFrames) << list(p.placeKeys);
    case Part::VerdictMarks: return list(p.verdictMarks);
    // Left before right, as in jokerLeft: chosen matches the two by position.
    case Part::JokersLeft: return {p.leftJoker, p.rightJoker};
    case Part::PlayerAndScore: return {p.playerName, p.scoreCaption, p.scoreText};
    case Part::RightVerdict: return {p.rightVerdict};
    case Part::WrongVerdict: return {p.wrongVerdict};
    case Part::Rosette: return {p.rosette};
    case Part::Balloons: return {p.balloons};
    case Part::EndResult: return {p.endResult};
    default: return {};
    }
}

// Every element of the part, whether the game's state shows it or not.
} // namespace

// A widget may belong to several parts: the review button is in EndMenu and in ReviewButton, the
// points to win in PointsToWin and in ClassPoints. ScreenTable::elements therefore drops repeats.
QList<QWidget*> partElements(const Elements& ui, Part part)
{
    const WelcomeScreen& w = ui.welcome;
    switch (part) {
    case Part::Title: return list(w.titles);
    case Part::CategoryPanel: return {ui.play.categoryPanel};
    case Part::F8Hint: return {w.f8Hint};
    case Part::Menu: return {w.highscoreButton, w.startButton, w.infoButton, w.rulesButton, w.endButton};
    case Part::EndMenu: return {w.endButton, w.rulesButton, w.highscoreButton, w.infoButton, w.playAgainButton, w.reviewButton};
    case Part::ReviewButton: return {w.reviewButton};
    case Part::NewGamePanel: return {ui.newGame.panel};
    case Part::HighscorePanel: return {ui.highscore.panel};
    // Also in Menu and EndMenu; as a part by itself it can be taken away while the rest of the
    // menu stays.
    case Part::HighscoreButton: return {w.highscoreButton};
    case Part::RulesPanel: return {ui.rules.panel};
    case Part::InfoPanel: return {ui.info.panel};
    case Part::ReviewPanel: return {ui.review.panel};
    case Part::StatisticsPanel: return {ui.statistics.panel};
    case Part::HistoryNotice: return {ui.statistics.notice};
    case Part::ClearQuestion: return {ui.statistics.confirmation};
    case Part::HistoryButtons: return {ui.statistics.clearButton, ui.practice.startButton};
    case Part::SetsPanel: return {ui.sets.panel};
    case Part::SetQuestion: return {ui.sets.confirmation};
    case Part::SetEditor: return {ui.editor.panel};
    case Part::SetEditorQuestion: return {ui.editor.confirmation};
    case Part::PracticeChoice: return {ui.practice.choicePanel};
    case Part::PracticeProgress: return {ui.practice.progress};
    case Part::PracticeQuit: return {ui.practice.quitButton};
    case Part::PracticeVerdict: return {ui.practice.rightAnswer, ui.practice.nextButton};
    case Part::PracticeSummary: return {ui.practice.summary, ui.practice.againButton, ui.practice.endButton};
    case Part::ClassButton: return {ui.klass.startButton};
    case Part::ClassLobby: return {ui.klass.lobby};
    case Part::ClassAnswered: return {ui.klass.answered};
    case Part::ClassPaused: return {ui.klass.paused};
    case Part::ClassCountdown: return {ui.klass.countdown};
    case Part::ClassPoints: return {ui.klass.pointsCaption, ui.play.pointsToWin};
    case Part::ClassAnswerFrames: return list(ui.play.answerFrames);
    case Part::ClassBonus: return {ui.klass.bonus};
    case Part::ClassCelebration: return {ui.klass.balloons, ui.klass.rosette};
    case Part::ClassPodium: return {ui.klass.podiumSteps};
    case Part::ClassRanking: return {ui.klass.ranking};
    case Part::ClassCounts: return list(ui.klass.counts);
    case Part::ClassVerdict:
        return list(ui.klass.topFive) << ui.klass.question << ui.klass.nextButton << ui.klass.verdictRemoveButton;
    case Part::ClassQuit: return {ui.klass.confirmation};
    case Part::ClassEnd: return {ui.klass.end};
    case Part::ClassReturning: return {ui.klass.returning};
    case Part::ClassRemove: return {ui.klass.removal};
    case Part::EstimateBox: return {ui.estimate.box, ui.estimate.unit, ui.estimate.note};
    case Part::JokerNote: return {ui.estimate.jokerNote};
    case Part::ClassGuesses: return {ui.estimate.classGuesses};
    case Part::ClassTeams: return list(ui.teams.verdictLines);
    case Part::ClassEndTeams: return list(ui.teams.endLines) << ui.teams.endHeading;
    case Part::ClassResume: return {ui.classResume.panel};
    case Part::IntroPanel: return {ui.intro.panel};
    case Part::FarewellPanel: return {ui.farewell.panel};
    default: return playParts(ui.play, part);
    }
}

// The index must be a position in the list partElements returns for the same part, as it goes
// straight into the facts' arrays.
bool chosen(Part part, qsizetype index, const ScreenFacts& f)
{
    const auto at = [index](const auto& flags) { return flags[std::size_t(index)]; };
    switch (part) {
    // A title of -1 equals no position, so no band shows before one is drawn.
    case Part::Title: return index == f.title;
    // Rounds count from 1 and positions from 0: round 20 shows the picture at 19.
    case Part::RoundPicture: return f.ownCategory && !f.questionPicture && index == f.round - 1;
    case Part::AnswersLeft: return at(f.answerLeft);
    case Part::ClassCounts: return !f.classGuesses && at(f.answerLeft);
    // Four lines round each place, then the places' keys.
    case Part::AnswerFrames: return index < 16 ? f.placeUsed[std::size_t(index / 4)] : f.placeKeys && f.placeUsed[std::size_t(index - 16)];
    // The list has no keys behind the frames, so the division alone finds the place: position 15
    // gives place 3.
    case Part::ClassAnswerFrames: return f.placeUsed[std::size_t(index / 4)];
    case Part::JokersLeft: return at(f.jokerLeft);
    case Part::VerdictMarks: return at(f.verdictMark);
    // Parts that are not split by position show whole; whether they appear at all is the table
    // row's condition to decide.
    default: return true;
    }
}


} // namespace ScreenParts
