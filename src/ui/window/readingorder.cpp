/*
 * Turns a screen into the list of its widgets in reading order. A table gives each listed screen a
 * name and a reader, a function that appends pointers to a shared list; readers call one another
 * for the parts that screens have in common. Readers append without asking what is visible:
 * ofScreen returns their list, shown removes what cannot be seen or has nothing to say, and
 * focusable narrows that to what takes input. The widgets must be built before, since the readers
 * copy the pointers as they stand.
 */
#include "settableview.h"
#include "readingorder.h"
#include "screenstate.h"
#include <algorithm>

namespace {

using Parts = QList<QWidget*>;
using Reader = void (*)(const Elements&, Parts&);

void title(const Elements& ui, Parts& parts)
{
    for (Image* t : ui.welcome.titles)
        parts << t;
}

// The answers by place, each followed by its tick or cross.
void answersWithMarks(const Elements& ui, Parts& parts)
{
    // The marks are indexed by place, not by answer. If answerFields[2] stands at the top left, it
    // comes first here and is followed by verdictMarks[0].
    const std::array<Label*, 4> fields = ReadingOrder::answersByPlace(ui.play);
    for (std::size_t place = 0; place < fields.size(); ++place)
        parts << fields[place] << ui.play.verdictMarks[place];
    // A Schätzfrage's box stands where the answers do, until it is answered.
    parts << ui.estimate.box << ui.estimate.unit << ui.estimate.note;
}

// Shared by the welcome screen and the end of a game, so it names the start button as well as the
// one for playing again; shown drops whichever is hidden.
void menu(const Elements& ui, Parts& parts)
{
    const WelcomeScreen& w = ui.welcome;
    parts << w.highscoreButton << w.startButton << w.playAgainButton << w.reviewButton << w.infoButton
          << w.rulesButton << w.endButton;
}

void jokersAndScore(const Elements& ui, Parts& parts)
{
    parts << ui.estimate.jokerNote << ui.play.leftJoker << ui.play.rightJoker << ui.play.playerName << ui.play.scoreText;
}

void welcome(const Elements& ui, Parts& parts)
{
    title(ui, parts);
    parts << ui.welcome.greeting << ui.welcome.f8Hint;
    menu(ui, parts);
}

// Every category picture is listed, along with the neutral name; shown keeps those that are on
// display.
void betweenRounds(const Elements& ui, Parts& parts)
{
    title(ui, parts);
    parts << ui.welcome.greeting;
    for (Image* picture : ui.play.categoryPictures)
        parts << picture;
    parts << ui.play.neutralCategoryName << ui.play.roundPhoto;
    parts << ui.play.maxPoints;
    jokersAndScore(ui, parts);
}

// Serves the question and its outcome alike, so both verdicts are in the list and visibility
// decides which one is read.
void question(const Elements& ui, Parts& parts)
{
    title(ui, parts);
    const PlayScreen& p = ui.play;
    parts << p.rosette << p.roundNumber << p.categoryName << p.pointsToWin << p.questionText << p.questionPhoto << p.rightVerdict
          << p.wrongVerdict;
    answersWithMarks(ui, parts);
    jokersAndScore(ui, parts);
}

// The whole question is read again before the result, as far as its parts are still visible, and
// the menu follows.
void endOfGame(const Elements& ui, Parts& parts)
{
    question(ui, parts);
    parts << ui.play.endResult;
    menu(ui, parts);
}

void newGame(const Elements& ui, Parts& parts)
{
    const NewGameScreen& n = ui.newGame;
    title(ui, parts);
    parts << n.heading;
    for (Label* text : n.shortRules)
        parts << text;
    // The prompt names the name box: the box is read with it.
    parts << n.nameBox << n.soundBox << n.okButton << n.questionsPrompt << n.questionsChoice << n.setsButton
          << ui.klass.startButton;
}

void highscore(const Elements& ui, Parts& parts)
{
    const HighscoreScreen& h = ui.highscore;
    title(ui, parts);
    parts << h.heading << h.questions;
    for (Label* head : h.columnHeads)
        parts << head;
    // Goes row by row, so that a place is followed by its own points and name. The count comes
    // from places alone; points and names must have at least as many entries.
    for (std::size_t i = 0; i < h.places.size(); ++i)
        parts << h.places[i] << h.points[i] << h.names[i];
    parts << h.backButton << h.statisticsButton;
}

void statistics(const Elements& ui, Parts& parts)
{
    const StatisticsScreen& s = ui.statistics;
    title(ui, parts);
    parts << s.heading << s.playerChoice << s.questionsChoice;
    for (Label* figure : s.figures)
        parts << figure;
    // Also read while the history is being cleared: the confirmation and its two buttons stand
    // before the back button and drop out when hidden.
    parts << s.notice << ui.practice.boxFigures << s.categoryChart << s.pointsChart << s.games << s.clearButton << ui.practice.startButton << s.confirmationText
          << s.confirmButton << s.cancelButton << s.backButton;
}

// The practice uses the game's own category, question, verdicts and answer fields, so a change to
// those parts in PlayScreen affects this list too. One list covers the open question, the answered
// one and the summary at the end.
void practice(const Elements& ui, Parts& parts)
{
    const PracticeScreen& p = ui.practice;
    title(ui, parts);
    parts << p.progress << ui.play.categoryName << ui.play.questionText << ui.play.questionPhoto << ui.play.rightVerdict << ui.play.wrongVerdict;
    answersWithMarks(ui, parts);
    parts << p.rightAnswer << p.nextButton << p.quitButton << p.summary << p.againButton << p.endButton;
}

void practiceChoice(const Elements& ui, Parts& parts)
{
    const PracticeScreen& p = ui.practice;
    title(ui, parts);
    parts << p.heading << p.choices << p.message << p.goButton << p.backButton;
}

void sets(const Elements& ui, Parts& parts)
{
    const SetsScreen& s = ui.sets;
    title(ui, parts);
    parts << s.heading << s.folder << s.sets << s.details << s.message << s.importButton << s.templateButton
          << s.newButton << s.editButton << s.openInSheetButton << s.rereadButton << s.removeButton << s.confirmationText
          << s.confirmButton << s.cancelButton << s.backButton;
}

// The editor covers the whole stage, the title too.
void setEditor(const Elements& ui, Parts& parts)
{
    const SetEditorScreen& e = ui.editor;
    parts << e.heading << e.nameBox << e.kindChoice << e.table << e.cellMessage << e.faultsHeading << e.faults
          << e.message << e.saveButton << e.addRowButton << e.removeRowButton << e.pictureButton << e.confirmationText
          << e.confirmButton << e.cancelButton << e.backButton;
}

// "Anna kommt zurück?" left of the title, over the lobby and the board.
void returning(const Elements& ui, Parts& parts)
{
    parts << ui.klass.returningText << ui.klass.letInButton << ui.klass.keepOutButton;
}

void classLobby(const Elements& ui, Parts& parts)
{
    const ClassScreen& k = ui.klass;
    // Comes before the title because it stands to the left of it.
    returning(ui, parts);
    title(ui, parts);
    const LessonParts& l = k.lesson;
    const ClassTeamsScreen& t = ui.teams;
    parts << k.heading << k.address << k.qrCode << k.code << k.hint << k.picturesOnPhones << k.playerCount << k.players
          << t.heading << t.count;
    for (QLineEdit* name : t.names)
        parts << name;
    parts << l.roundsPrompt << l.setRounds << l.bankRounds << l.order << l.keptRounds << l.scoringPrompt << l.scoring
          << l.keptScoring << t.moveButton << k.removeButton << l.extraTimeButton << k.goButton << k.backButton;
}

void classRemoval(const Elements& ui, Parts& parts)
{
    const ClassScreen& k = ui.klass;
    parts << k.removalHeading << k.removalList << k.removalHint << k.removeOnlyButton << k.banButton
          << k.removalBackButton;
}

// The class room kept from before: whether it goes on.
void classResume(const Elements& ui, Parts& parts)
{
    const ClassResumeScreen& r = ui.classResume;
    parts << r.question << r.yesButton << r.noButton;
}

// A class round and its verdict on the board, with the question whether to end it over them.
void classRound(const Elements& ui, Parts& parts)
{
    // Read during the question, the verdict and the question whether to quit, so it holds the
    // parts of all three.
    const PlayScreen& p = ui.play;
    const ClassScreen& k = ui.klass;
    returning(ui, parts);
    title(ui, parts);
    parts << p.roundNumber << k.paused << p.categoryName << p.pointsToWin << k.countdown << p.questionText << p.questionPhoto
          << k.question;
    const std::array<Label*, 4> fields = ReadingOrder::answersByPlace(p);
    for (std::size_t place = 0; place < fields.size(); ++place) {
        parts << fields[place] << p.verdictMarks[place];
        // The counts are indexed by answer, while the marks go by place, so the field's index in
        // answerFields has to be found again. With answerFields[2] at the top left, place 0 reads
        // verdictMarks[0] and then counts[2]. The search cannot fail, because fields holds the
        // same four pointers in another order.
        const auto answer = std::find(p.answerFields.begin(), p.answerFields.end(), fields[place]) - p.answerFields.begin();
        parts << k.counts[std::size_t(answer)];
    }
    // The teams stand above the best players, and are read first.
    for (Label* line : ui.teams.verdictLines)
        parts << line;
    for (Label* line : k.topFive)
        parts << line;
    parts << k.verdictRemoveButton << k.answered << k.nextButton << k.lesson.endRoundButton << k.confirmationText << k.confirmButton
          << k.cancelButton;
}

void classEnd(const Elements& ui, Parts& parts)
{
    const ClassScreen& k = ui.klass;
    title(ui, parts);
    parts << k.endHeading;
    for (Label* place : k.podium)
        parts << place;
    parts << k.ranking << ui.teams.endHeading;
    for (Label* line : ui.teams.endLines)
        parts << line;
    parts << k.message << k.saveButton << k.endButton;
}

void classBonus(const Elements& ui, Parts& parts)
{
    const ClassScreen& k = ui.klass;
    title(ui, parts);
    parts << k.bonusHeading << k.bonusText << k.bonusChange << k.bonusNextButton;
}

void rules(const Elements& ui, Parts& parts)
{
    title(ui, parts);
    for (Label* text : ui.rules.texts)
        parts << text;
    parts << ui.rules.backButton;
}

void info(const Elements& ui, Parts& parts)
{
    const InfoScreen& i = ui.info;
    title(ui, parts);
    parts << i.heading << i.version << i.author << i.copyright << i.mailText << i.mailLink << i.homepageText
          << i.homepageLink << i.backButton;
}

void review(const Elements& ui, Parts& parts)
{
    title(ui, parts);
    parts << ui.review.saveAsSetButton << ui.review.savedAsSet << ui.review.pickedCount << ui.review.heading
          << ui.review.rounds << ui.review.ranking << ui.review.details << ui.review.photo << ui.review.backButton;
}

void intro(const Elements& ui, Parts& parts)
{
    const IntroScreen& i = ui.intro;
    parts << i.logo << i.presents << i.slogan << i.gameTitle;
}

void farewell(const Elements& ui, Parts& parts)
{
    title(ui, parts);
    parts << ui.farewell.caption << ui.farewell.logo << ui.farewell.homepage;
}

// The name is UTF-8 text and is decoded in nameOf; the reader appends to the list it is given and
// leaves earlier entries alone.
struct ScreenReading {
    Screen screen;
    const char* name;
    Reader read;
};

// Each screen has one row, though rows may share a name and a reader. A screen without a row gets
// an empty name and no parts but the notice, so a new Screen value needs its row here.
const ScreenReading Screens[] = {
    {Screen::Intro, "Intro", intro},
    {Screen::Welcome, "Willkommen", welcome},
    {Screen::NewGame, "Neues Spiel", newGame},
    {Screen::BetweenRounds, "Kategorie", betweenRounds},
    {Screen::Question, "Frage", question},
    {Screen::Answered, "Frage", question},
    {Screen::GameLost, "Frage", question},
    {Screen::GameWon, "Frage", question},
    {Screen::EndOfGame, "Spielende", endOfGame},
    {Screen::Highscore, "Highscore", highscore},
    {Screen::Rules, "Regeln", rules},
    {Screen::Info, "INFO", info},
    {Screen::Review, "Rückblick", review},
    {Screen::Statistics, "Statistik", statistics},
    {Screen::ClearingHistory, "Statistik", statistics},
    {Screen::Sets, "Eigene Fragen", sets},
    {Screen::Practice, "Üben", practice},
    {Screen::PracticeAnswered, "Üben", practice},
    {Screen::PracticeDone, "Üben", practice},
    {Screen::PracticeChoice, "Üben", practiceChoice},
    {Screen::SetQuestion, "Eigene Fragen", sets},
    {Screen::SetEditor, "Fragenset bearbeiten", setEditor},
    {Screen::SetEditorQuestion, "Fragenset bearbeiten", setEditor},
    {Screen::ClassLobby, "Klassenquiz", classLobby},
    {Screen::ClassQuestion, "Klassenquiz: Frage", classRound},
    {Screen::ClassVerdict, "Klassenquiz: Auflösung", classRound},
    {Screen::ClassQuit, "Klassenquiz beenden?", classRound},
    {Screen::ClassRemove, "Mitspieler entfernen", classRemoval},
    {Screen::ClassBonus, "Klassenquiz: Joker-Bonus", classBonus},
    {Screen::ClassResume, "Klassenquiz fortsetzen?", classResume},
    {Screen::ClassEnd, "Klassenquiz: Ergebnis", classEnd},
    {Screen::Farewell, "Abschied", farewell},
};

// The pointer leads into the constant table and stays valid; it is null for a screen that has no
// row, which callers must check.
const ScreenReading* reading(Screen screen)
{
    for (const ScreenReading& s : Screens)
        if (s.screen == screen)
            return &s;
    return nullptr;
}

} // namespace

namespace ReadingOrder {

std::array<Label*, 4> answersByPlace(const PlayScreen& play)
{
    // Sorts a copy, so the index of an answer in play.answerFields keeps its meaning for the other
    // code.
    std::array<Label*, 4> fields = play.answerFields;
    // Upper rows come first, and within a row the left field. Fields at (left, top) (4000, 5000),
    // (240, 5000), (4000, 4000) and (240, 4000) come out in exactly the reverse order. Only equal
    // tops make a row: a field 15 twips higher is read first even if it stands on the right.
    // Fields at the same spot keep their order in answerFields.
    std::stable_sort(fields.begin(), fields.end(), [](const Label* a, const Label* b) {
        return a->twipsTop() != b->twipsTop() ? a->twipsTop() < b->twipsTop() : a->twipsLeft() < b->twipsLeft();
    });
    return fields;
}

// The list may contain hidden and disabled parts; callers who want what the player sees use shown.
// Only the notice is tested for null.
QList<QWidget*> ofScreen(const Elements& ui, Screen screen)
{
    Parts parts;
    if (const ScreenReading* s = reading(screen))
        s->read(ui, parts);
    // What happens is told last, on every screen where it is to be heard.
    if (ui.notice)
        parts << ui.notice;
    return parts;
}

QList<QWidget*> shown(const Elements& ui)
{
    Parts parts = ofScreen(ui, ui.screens->current());
    // A text left empty (the five best of a small class, a message not given) says nothing.
    parts.removeIf([&ui](const QWidget* part) {
        // The cast gives null for anything but a Label, and such parts stay whenever they are
        // visible. A visible label goes only if its text is blank, spaces included, and it has no
        // spoken lead either; with a lead it stays even without text.
        const auto* label = qobject_cast<const Label*>(part);
        return !ui.screens->shows(part) || (label && label->shownText().trimmed().isEmpty() && label->spokenLead().isEmpty());
    });
    return parts;
}

// The intro and the farewell panel show one screen each; the stage and the panel of the welcome
// text and the categories show several.
QString nameOf(const Elements& ui, const QWidget* panel)
{
    const ScreenReading* s = reading(ui.screens->current());
    // While Screen::GameWon is current, the stage is called "Frage", like the question before it.
    // Any other panel gets an empty string, whatever the screen.
    const bool namedByScreen = panel == ui.stage || panel == ui.play.categoryPanel || panel == ui.intro.panel
        || panel == ui.farewell.panel;
    return s && namedByScreen ? QString::fromUtf8(s->name) : QString();
}

// For an Element, clicks alone decide and its focus policy is not asked. For other widgets every
// policy except NoFocus counts, even one that takes focus only by mouse.
bool takesFocus(const QWidget* widget)
{
    if (const auto* element = qobject_cast<const Element*>(widget))
        return element->takesClicks();
    return widget->focusPolicy() != Qt::NoFocus;
}

// Starts from shown, so a blank label without a lead is gone even if it takes clicks. A part also
// drops out when a parent of it is disabled, since isEnabled covers the parents. Removing keeps
// the order, so Tab follows the reading.
QList<QWidget*> focusable(const Elements& ui)
{
    Parts parts = shown(ui);
    parts.removeIf([](const QWidget* part) { return !part->isEnabled() || !takesFocus(part); });
    return parts;
}

} // namespace ReadingOrder
