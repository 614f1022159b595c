#include "screentable.h"

namespace {

enum class Part {
    Title,            // the title band drawn at start-up
    CategoryPanel,    // the panel of the welcome text and of each round's category
    F8Hint,
    Menu,             // "Highscore", "Start", "INFO", "Regeln", "Ende"
    EndMenu,          // "Ende", "Regeln", "Highscore", "INFO", "Noch mal", "Rückblick"
    ReviewButton,
    RoundPicture,     // the category picture of the round
    NeutralCategory,  // in its place, the neutral card with a set's category
    RoundPhoto,       // in its place, larger, the question's own picture
    QuestionPhoto,    // the question's own picture under its text
    MaxPoints,        // "Maximale Punktzahl:" and the points
    RoundNumber,      // "Runde" and the number
    CategoryName,     // "Kategorie:" and the name
    PointsToWin,      // "zu gewinnende Punkte:" and the points
    QuestionText,
    TimeBar,          // the banner and its coloured back
    AnswersLeft,      // the answers no joker has taken away
    AnswerFrames,     // the frames round the four places, with their keys
    EstimateBox,      // a Schätzfrage's box for the number, its unit and the line under it
    JokerNote,        // why the jokers are blocked on a Wahr/Falsch or a Schätzfrage
    ClassGuesses,     // a class Schätzfrage's guesses on a number line
    VerdictMarks,     // the ticks and crosses given
    JokersLeft,
    PlayerAndScore,   // the name, "Punkte:" and the score
    EndResult,        // the end screen's points and place in the high-score table
    RightVerdict,     // "Richtig"
    WrongVerdict,     // "Falsch"
    Rosette,
    Balloons,
    NewGamePanel,
    HighscorePanel,
    HighscoreButton,
    RulesPanel,
    InfoPanel,
    ReviewPanel,
    StatisticsPanel,
    HistoryNotice,    // the line that tells the history cannot be kept
    ClearQuestion,    // "Verlauf löschen" asking "Ja" or "Nein"
    HistoryButtons,   // "Verlauf löschen" and "Üben", under the question while it asks
    SetsPanel,        // "Eigene Fragen"
    PracticeChoice,   // what to practise
    PracticeProgress, // "Üben: Frage 3 von 10"
    PracticeQuit,     // "Beenden"
    PracticeVerdict,  // "Richtig ist: ..." and "Weiter"
    PracticeSummary,  // the end's line, "Noch mal" and "zurück"
    SetQuestion,      // "Entfernen" or replacing a set asking "Ja" or "Nein"
    SetEditor,        // the editor of a set
    SetEditorQuestion, // the editor asking "Ja" or "Nein"
    ClassButton,      // "Klassenquiz" on the new-game panel
    ClassLobby,       // the lobby's panel
    ClassAnswered,    // "7 von 23 haben geantwortet."
    ClassCountdown,   // the round's seconds left, large
    ClassPoints,      // the points a right answer wins now, under "Punkte:"
    ClassAnswerFrames, // the answers' frames, without the single game's keys beside them
    ClassBonus,       // the joker bonus's step
    ClassCelebration, // the balloons beside the podium
    ClassPodium,      // the first three on their steps
    ClassRanking,     // the whole ranking, after them
    ClassPaused,      // "Pause"
    ClassCounts,      // how many chose each answer
    ClassVerdict,     // the question, small, the five best and "Weiter"
    ClassQuit,        // "Klassenquiz beenden?" asking "Ja" or "Nein"
    ClassEnd,         // the end's panel
    ClassReturning,   // "Anna kommt zurück?" asking "Ja" or "Nein"
    ClassRemove,      // "Mitspieler entfernen": the names, "Entfernen", "Aussperren", "zurück"
    ClassTeams,       // the teams' ranking on the verdict
    ClassEndTeams,    // the teams' ranking beside the whole ranking, after their podium
    ClassResume,      // "Klassenquiz fortsetzen?" asking "Ja" or "Nein"
    IntroPanel,
    FarewellPanel,
};

using When = bool (*)(const ScreenFacts&);
bool always(const ScreenFacts&) { return true; }
bool beforeFirstGame(const ScreenFacts& f) { return !f.gameKept; }
bool afterAGame(const ScreenFacts& f) { return f.gameKept; }
bool afterARound(const ScreenFacts& f) { return f.round > 1; }
bool lost(const ScreenFacts& f) { return !f.won; }
bool won(const ScreenFacts& f) { return f.won; }
bool inTime(const ScreenFacts& f) { return !f.timedOut; }
bool lastRound(const ScreenFacts& f) { return f.round == 20; }
bool historyProblem(const ScreenFacts& f) { return f.historyProblem; }
bool setCategory(const ScreenFacts& f) { return !f.ownCategory && !f.questionPicture; }
bool questionPicture(const ScreenFacts& f) { return f.questionPicture; }
bool practiceRight(const ScreenFacts& f) { return f.practiceRight; }
bool practiceWrong(const ScreenFacts& f) { return !f.practiceRight; }
bool classPaused(const ScreenFacts& f) { return f.classPaused; }
bool classReturning(const ScreenFacts& f) { return f.classReturning; }
// The countdown gives way to "Anna kommt zurück?", which stands in its place.
bool classCountdown(const ScreenFacts& f) { return f.classClock && !f.classReturning; }
// "Ohne Uhr" has no time to show, neither as seconds nor as the hourglass's bar.
bool classClockRuns(const ScreenFacts& f) { return f.classClock; }
bool classCelebrating(const ScreenFacts& f) { return f.classCelebrating; }
bool classCelebrated(const ScreenFacts& f) { return !f.classCelebrating; }
bool estimating(const ScreenFacts& f) { return f.estimating; }
bool jokersBlocked(const ScreenFacts& f) { return f.jokersBlocked; }
bool classGuesses(const ScreenFacts& f) { return f.classGuesses; }
bool classTeams(const ScreenFacts& f) { return f.classTeams; }
bool classTeamsCelebrated(const ScreenFacts& f) { return f.classTeams && !f.classCelebrating; }

struct Row {
    Screen screen;
    Part part;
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

template <class Array> QList<QWidget*> list(const Array& items) { return QList<QWidget*>(items.begin(), items.end()); }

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
    case Part::AnswerFrames: return list(p.answerFrames) << list(p.placeKeys);
    case Part::VerdictMarks: return list(p.verdictMarks);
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

// Of a part with one element for each title, round, answer, joker or place: whether the game's
// state shows the element at that index.
bool chosen(Part part, qsizetype index, const ScreenFacts& f)
{
    const auto at = [index](const auto& flags) { return flags[std::size_t(index)]; };
    switch (part) {
    case Part::Title: return index == f.title;
    case Part::RoundPicture: return f.ownCategory && !f.questionPicture && index == f.round - 1;
    case Part::AnswersLeft: return at(f.answerLeft);
    case Part::ClassCounts: return !f.classGuesses && at(f.answerLeft);
    // Four lines round each place, then the places' keys.
    case Part::AnswerFrames: return index < 16 ? f.placeUsed[std::size_t(index / 4)] : f.placeKeys && f.placeUsed[std::size_t(index - 16)];
    case Part::ClassAnswerFrames: return f.placeUsed[std::size_t(index / 4)];
    case Part::JokersLeft: return at(f.jokerLeft);
    case Part::VerdictMarks: return at(f.verdictMark);
    default: return true;
    }
}

void collect(const Elements& ui, const Row& row, const ScreenFacts& facts, QSet<QWidget*>& into)
{
    if (!row.when(facts))
        return;
    const QList<QWidget*> parts = partElements(ui, row.part);
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (chosen(row.part, i, facts))
            into.insert(parts[i]);
}

} // namespace

namespace ScreenTable {

QList<QWidget*> elements(const Elements& ui)
{
    QList<QWidget*> all;
    for (const Row& row : Rows)
        for (QWidget* part : partElements(ui, row.part))
            if (!all.contains(part))
                all << part;
    return all;
}

QSet<QWidget*> shownOn(const Elements& ui, Screen beneath, const QList<Screen>& panels, const ScreenFacts& facts)
{
    QSet<QWidget*> shown;
    for (const Row& row : Rows)
        if (row.screen == beneath)
            collect(ui, row, facts, shown);
    for (Screen panel : panels) {
        for (const Row& row : TakenAway) {
            if (row.screen != panel)
                continue;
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
