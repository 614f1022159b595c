#pragma once
// Every part of the window, grouped by the screen it belongs to and named for what it shows.
// The window builds them from the layout table, whose rows keep the form's names (Label13,
// Image28, Frame2) as their ids and as each widget's objectName.
#include "frame.h"
#include "image.h"
#include "label.h"
#include "line.h"
#include "namelabel.h"
#include "notice.h"
#include "picturebox.h"
#include "reviewdetails.h"
#include "reviewlist.h"
#include "barchart.h"
#include "classteamsscreen.h"
#include "countbar.h"
#include "podium.h"
#include "photo.h"
#include "qrcode.h"
#include "seteditorscreen.h"
#include "lessonparts.h"
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QCheckBox>
#include <QLineEdit>
#include "numberline.h"
#include <QTimer>
#include <array>

class ScreenState;
class QuestionPhotos;

// The menu on the stage and the welcome texts on the panel that later shows the categories.
struct WelcomeScreen {
    std::array<Image*, 8> titles{};     // the title band, one of eight shown
    Label* greeting = nullptr;          // a welcome text, "Kategorie:" during a game
    Label* f8Hint = nullptr;            // "Mit F8 wechselst du ..."
    Image* startButton = nullptr;
    Image* playAgainButton = nullptr;   // "Noch mal", in the start button's place
    Image* highscoreButton = nullptr;
    Image* rulesButton = nullptr;
    Image* infoButton = nullptr;
    Image* endButton = nullptr;
    Image* reviewButton = nullptr;      // "Rückblick", from the end of a game until the next "OK"
};

// The play screen: question, answers, clock, jokers, score, verdicts, and the panel that
// welcomes the player before a game and shows each round's category between rounds.
struct PlayScreen {
    Frame* categoryPanel = nullptr;
    std::array<Image*, 20> categoryPictures{}; // rounds 1 to 20
    // A round whose category comes from a player's set: a neutral card with the set's name for it.
    Image* neutralCategoryPicture = nullptr;
    Label* neutralCategoryName = nullptr;
    // A question's own picture: between rounds in the card's place, during the question under it.
    Photo* roundPhoto = nullptr;
    Photo* questionPhoto = nullptr;
    QuestionPhotos* photos = nullptr; // decodes and places them
    Label* maxPointsCaption = nullptr;  // "Maximale Punktzahl:"
    Label* maxPoints = nullptr;         // "60 Punkte" ...
    Label* roundCaption = nullptr;      // "Runde"
    Label* roundNumber = nullptr;
    Label* categoryCaption = nullptr;   // "Kategorie:"
    Label* categoryName = nullptr;
    Label* questionText = nullptr;      // the question, at the end the winner's message
    std::array<Label*, 4> answerFields{}; // answers A to D; A is always the right one
    std::array<Line*, 16> answerFrames{}; // top, bottom, right, left round each answer slot
    // By answer place (top left, top right, bottom left, bottom right): the place's key "1" to
    // "4" at the frame's outer top-left corner, and the tick or cross beside it after the answer.
    std::array<Label*, 4> placeKeys{};
    std::array<Image*, 4> verdictMarks{};
    Label* pointsToWinCaption = nullptr; // "zu gewinnende Punkte:"
    Label* pointsToWin = nullptr;
    Label* playerName = nullptr;
    Label* scoreCaption = nullptr;      // "Punkte:"
    Label* scoreText = nullptr;
    Label* endResult = nullptr;         // the end screen's points and place in the high-score table
    Image* leftJoker = nullptr;
    Image* rightJoker = nullptr;
    PictureBox* timeBar = nullptr;      // the banner that shrinks
    PictureBox* timeBarBack = nullptr;  // the coloured back behind it
    Image* stripe = nullptr;
    Image* rightVerdict = nullptr;      // "Richtig"
    Image* wrongVerdict = nullptr;      // "Falsch"
    Image* balloons = nullptr;          // the end of round 20
    Image* rosette = nullptr;           // a won game
};

struct NewGameScreen {
    Frame* panel = nullptr;
    Label* heading = nullptr;           // "Kurze Einleitung:"
    std::array<Label*, 5> shortRules{};
    Label* namePrompt = nullptr;
    QLineEdit* nameBox = nullptr;
    QCheckBox* soundBox = nullptr;
    Image* okButton = nullptr;
    Label* questionsPrompt = nullptr;   // "Fragen:"
    QComboBox* questionsChoice = nullptr; // "Kolibrix-Fragen", or a playable set
    Image* setsButton = nullptr;        // "Eigene Fragen"
};

// Index 0 is place 1.
struct HighscoreScreen {
    Frame* panel = nullptr;
    Label* heading = nullptr;
    std::array<Label*, 3> columnHeads{};
    std::array<Label*, 5> places{}, points{}, names{};
    Image* backButton = nullptr;
    Image* statisticsButton = nullptr;  // "Statistik", beside "zurück"
    Label* questions = nullptr;         // whose table it is: Kolibrix's questions or a set's
};

struct RulesScreen {
    Frame* panel = nullptr;
    std::array<Label*, 20> texts{};
    Image* backButton = nullptr;
};

// The look back on the last game, every round at a glance.
struct ReviewScreen {
    Frame* panel = nullptr;
    Label* heading = nullptr;           // "Rückblick"
    ReviewList* rounds = nullptr;
    ReviewDetails* details = nullptr;   // all four answers of the round chosen in the list
    QListWidget* ranking = nullptr;     // a class game's ranking, beside its rounds
    Image* backButton = nullptr;
    Photo* photo = nullptr;             // the chosen round's picture, beside its answers, when it has one
    Image* saveAsSetButton = nullptr;   // a class game's "Als Fragenset speichern"
    Label* savedAsSet = nullptr;        // what it saved, in its place
    Label* pickedCount = nullptr;       // "2 von 20 Runden angekreuzt (Taste X)", the rounds it would save
};

// The statistics of every stored game: key figures, two charts, the list of past games, each
// of which opens its Rückblick, and "Verlauf löschen", which asks first.
struct StatisticsScreen {
    Frame* panel = nullptr;
    Label* heading = nullptr;               // "Statistik"
    QComboBox* playerChoice = nullptr;      // "Alle Spieler", or one name that has played
    QComboBox* questionsChoice = nullptr;   // "Alle Fragen", "Kolibrix-Fragen", or one set
    // Games, won, best points, average points, the round reached most often, questions met.
    std::array<Label*, 6> figures{};
    Label* notice = nullptr;                // one line when the history cannot be kept
    BarChart* categoryChart = nullptr;      // share of right answers per category
    BarChart* pointsChart = nullptr;        // points of the last games
    QTreeView* games = nullptr;             // date, name, points, round reached; newest first
    Image* clearButton = nullptr;           // "Verlauf löschen"
    Image* backButton = nullptr;
    Frame* confirmation = nullptr;          // "Verlauf löschen" asks here first
    Label* confirmationText = nullptr;
    Image* confirmButton = nullptr;         // "Ja"
    Image* cancelButton = nullptr;          // "Nein"
};

// "Eigene Fragen": the players' own sets of questions in the folder beside the score file.
struct SetsScreen {
    Frame* panel = nullptr;
    Label* heading = nullptr;               // "Eigene Fragen"
    Label* folder = nullptr;                // where the sets live
    QListWidget* sets = nullptr;            // name, questions, rounds, playable or not
    QPlainTextEdit* details = nullptr;      // the chosen set's rounds, or every fault with its line
    Label* message = nullptr;               // what the last step did
    Image* importButton = nullptr;          // "Importieren…"
    Image* templateButton = nullptr;        // "Vorlage speichern…"
    Image* editButton = nullptr;            // "Bearbeiten"
    Image* rereadButton = nullptr;          // "Neu einlesen"
    Image* removeButton = nullptr;          // "Entfernen"
    Image* newButton = nullptr;             // "Neu": an empty set in the editor
    Image* openInSheetButton = nullptr;     // "In Tabelle öffnen": the desktop's program for the file
    Image* backButton = nullptr;
    Frame* confirmation = nullptr;          // "Entfernen" and replacing a set ask here first
    Label* confirmationText = nullptr;
    Image* confirmButton = nullptr;         // "Ja"
    Image* cancelButton = nullptr;          // "Nein"
};

// "Üben": what to practise, chosen over the statistics, and the practice on the game's board.
struct PracticeScreen {
    Image* startButton = nullptr;           // "Üben" on the statistics panel
    Label* boxFigures = nullptr;            // "Sitzt: n von N · Zu üben: n" on the statistics panel
    Frame* choicePanel = nullptr;
    Label* heading = nullptr;               // "Üben"
    QListWidget* choices = nullptr;         // "Falsch beantwortet", "Noch nie gefragt", a category, a set
    Label* message = nullptr;               // "Hier gibt es gerade nichts zu üben."
    Image* goButton = nullptr;              // "OK"
    Image* backButton = nullptr;            // "zurück"
    Label* progress = nullptr;              // "Üben: Frage 3 von 10"
    Label* rightAnswer = nullptr;           // "Richtig ist: ..."
    Image* nextButton = nullptr;            // "Weiter"
    Image* quitButton = nullptr;            // "Beenden": the practice ends, keeping what was answered
    Label* summary = nullptr;               // "7 von 10 richtig. 3 Fragen bleiben zum Üben."
    Image* againButton = nullptr;           // "Noch mal"
    Image* endButton = nullptr;             // "zurück"
};

// A Schätzfrage on the board, where the answers stand: the box the number is typed into, its
// unit beside it, and the line under it that says how to answer or why a number was refused.
struct EstimateScreen {
    QLineEdit* box = nullptr;
    Label* unit = nullptr;                  // "Meter"
    Label* note = nullptr;                  // "Zahl eingeben, dann Enter." or "„abc“ ist keine Zahl."
    // Where the bottom answers stand: why the jokers are blocked on a Wahr/Falsch or a Schätzfrage.
    Label* jokerNote = nullptr;
    // A class round's Schätzfrage after its end: every guess on a line beside the right number.
    NumberLine* classGuesses = nullptr;
};

// The Klassenquiz: the lobby the phones join, the round on the game's board with how many have
// answered, the verdict with the counts and the five best, the question whether to end it, and
// the end with the ranking.
struct ClassScreen {
    Image* startButton = nullptr;           // "Klassenquiz" on the new-game panel
    Frame* lobby = nullptr;
    Label* heading = nullptr;               // "Klassenquiz"
    QrCode* qrCode = nullptr;               // the address as a QR code
    Label* address = nullptr;               // http://192.168.1.5:8620/?code=ABC234
    Label* code = nullptr;                  // "Raumcode: ABC234"
    Label* hint = nullptr;                  // how a phone gets in
    Label* playerCount = nullptr;           // "3 Mitspieler"
    QListWidget* players = nullptr;         // the names as they join, plain text
    Image* removeButton = nullptr;          // "Entfernen"
    Image* goButton = nullptr;              // "Los geht's"
    QCheckBox* picturesOnPhones = nullptr;  // "Bilder auf den Handys": a question's picture there too
    LessonParts lesson;                     // the lesson's choices, under the names
    Image* backButton = nullptr;            // "zurück": the room closes
    Label* answered = nullptr;              // "7 von 23 haben geantwortet."
    Label* countdown = nullptr;             // the round's seconds left, large, left of the title
    Label* pointsCaption = nullptr;         // "Punkte:" above the points a right answer wins now
    Label* paused = nullptr;                // "Pause" while P holds the clock
    Label* question = nullptr;              // the verdict's question, small, above the five best
    std::array<CountBar*, 4> counts{};      // by answer A to D: how many chose it, under its field
    std::array<NameLabel*, 5> topFive{};    // "1. Anna – 120,5 Punkte (+45,2)", the name cut to fit
    Image* nextButton = nullptr;            // "Weiter"
    Frame* confirmation = nullptr;          // "Klassenquiz beenden?"
    Label* confirmationText = nullptr;
    Image* confirmButton = nullptr;         // "Ja"
    Image* cancelButton = nullptr;          // "Nein"
    Frame* end = nullptr;
    Label* endHeading = nullptr;            // "Ergebnis"
    Podium* podiumSteps = nullptr;          // the first three on their steps
    std::array<NameLabel*, 3> podium{};     // their names and points, the podium's own lines
    Image* balloons = nullptr;              // the celebration, beside the names on the podium
    Image* rosette = nullptr;
    QListWidget* ranking = nullptr;         // every player by points, once the celebration is over
    Label* message = nullptr;               // where the results were saved, or why not
    Image* saveButton = nullptr;            // "Ergebnisse speichern…"
    Image* endButton = nullptr;             // "zurück" to the menu: the room closes
    // The joker bonus, a step of its own before the podium: who won it and how it moved the first three.
    Frame* bonus = nullptr;
    Label* bonusHeading = nullptr;          // "Joker-Bonus"
    Label* bonusText = nullptr;             // "+250 für einen Joker, den Ben nicht gebraucht hat"
    Label* bonusChange = nullptr;           // "Platz 1: jetzt Ben, vor dem Bonus Anna."
    Image* bonusNextButton = nullptr;       // "Weiter": the podium
    // A pupil on another device asks for their seat: "Anna kommt zurück?", over the lobby and the board.
    Frame* returning = nullptr;
    NameLabel* returningText = nullptr;     // the name cut to fit
    Image* letInButton = nullptr;           // "Ja" (J): the device takes the seat
    Image* keepOutButton = nullptr;         // "Nein" (N)
    Image* verdictRemoveButton = nullptr;   // "Entfernen" on the verdict
    // "Entfernen" asks whom, and whether only the seat goes or the name is kept out too.
    Frame* removal = nullptr;
    Label* removalHeading = nullptr;        // "Mitspieler entfernen"
    QListWidget* removalList = nullptr;     // the names, plain text
    Label* removalHint = nullptr;
    Image* removeOnlyButton = nullptr;      // "Entfernen": the name may join again as a new player
    Image* banButton = nullptr;             // "Aussperren": the name stays out
    Image* removalBackButton = nullptr;     // "zurück"
};

// After the game ended without closing its class room: "Klassenquiz fortsetzen? (Klasse7b,
// Runde 12, 23 Mitspieler)", over the welcome screen.
struct ClassResumeScreen {
    Frame* panel = nullptr;
    Label* question = nullptr;  // the question, or why the port is taken and which one is offered
    Image* yesButton = nullptr; // "Ja" (J): the same room opens again
    Image* noButton = nullptr;  // "Nein" (N): the rounds played are kept as an ended game
};

struct InfoScreen {
    Frame* panel = nullptr;
    Label *heading = nullptr, *version = nullptr, *author = nullptr, *copyright = nullptr;
    Label *mailText = nullptr, *mailLink = nullptr, *homepageText = nullptr, *homepageLink = nullptr;
    Image* logo = nullptr;
    Image* backButton = nullptr;
};

// The intro's four pictures, each dissolving into the next.
struct IntroScreen {
    Frame* panel = nullptr;
    PictureBox *logo = nullptr, *presents = nullptr, *slogan = nullptr, *gameTitle = nullptr;
};

struct FarewellScreen {
    Frame* panel = nullptr;
    PictureBox* logo = nullptr;
    Label* caption = nullptr;           // "Ein Spiel von"
    Label* homepage = nullptr;
};

// The window's timers: between rounds, the question clock, the end screen, intro, farewell.
struct Timers {
    QTimer *transition = nullptr, *clock = nullptr, *endScreen = nullptr, *intro = nullptr, *farewell = nullptr;
    QTimer* classClock = nullptr; // the Klassenquiz's tenths
    QTimer* classCelebration = nullptr; // the podium alone, with its cue, before the whole ranking
};

struct Elements {
    QWidget* window = nullptr;
    Frame* stage = nullptr;             // everything lies on it; centred in full screen
    WelcomeScreen welcome;
    PlayScreen play;
    NewGameScreen newGame;
    HighscoreScreen highscore;
    RulesScreen rules;
    InfoScreen info;
    ReviewScreen review;
    StatisticsScreen statistics;
    SetsScreen sets;
    SetEditorScreen editor;
    PracticeScreen practice;
    EstimateScreen estimate;
    ClassScreen klass;
    ClassTeamsScreen teams; // the Klassenquiz's teams
    ClassResumeScreen classResume;
    IntroScreen intro;
    FarewellScreen farewell;
    Notice* notice = nullptr;           // what a screen reader is told as it happens
    ScreenState* screens = nullptr;     // the screen shown: the one place that shows and hides
    Timers timers;
};

// The texts of the info panel and the farewell that name the maker. The two links are set when
// the game is built; a homepage without a scheme is a page that comes with the game.
namespace Maker {
inline const QString HomepageUrl = QStringLiteral(KOLIBRIX_HOMEPAGE_URL);
inline const QString MailAddress = QStringLiteral(KOLIBRIX_MAIL_ADDRESS);
}
