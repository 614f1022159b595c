#pragma once
// The game's one window: it builds its elements, owns the game and the timers, runs start-up
// and wires every event to its handler.
#include "elements.h"
#include "random.h"
#include "screenfacts.h"
#include "services.h"
#include "game.h"
#include "setfield.h"
#include <QWidget>
#include <functional>
#include <memory>

class SoundSetting;
class Highscores;
class GameHistory;
class AnswerBoard;
class TimeBar;
class RoundView;
class EstimateEntry;
class Navigation;
class FullScreenSwitch;
class Intro;
class Farewell;
class PlayKeys;
class ReviewPanel;
class StatisticsPanel;
class GameNotices;
class KeyboardFocus;
class SetFolder;
class SetChecks;
class SetsPanel;
class QuestionsChoice;
class QuestionSource;
class ChosenHighscores;
class QuestionChoice;
class PracticeView;
class ClassRoom;
class ClassView;
class ClassResume;
class SetEditor;
class RepeatSaving;

class Kolibrix : public QWidget {
    Q_OBJECT
public:
    // scoreFile is the path of the score file (beside the program, or a test's own folder).
    Kolibrix(Services& services, Random& random, const QString& scoreFile, QWidget* parent = nullptr);
    ~Kolibrix() override;

    Elements ui;

    SoundSetting& sound() { return *sound_; }
    Highscores& highscores() { return *highscores_; }
    // Every finished game, beside the score file; opened when first needed.
    GameHistory& history() { return *history_; }
    Game& game() { return *game_; }
    AnswerBoard& board() { return *board_; }
    RoundView& rounds() { return *rounds_; }
    Navigation& navigation() { return *navigation_; }
    FullScreenSwitch& fullScreen() { return *fullScreen_; }
    Intro& intro() { return *intro_; }
    Farewell& farewell() { return *farewell_; }
    PlayKeys& keys() { return *keys_; }
    ReviewPanel& review() { return *review_; }
    StatisticsPanel& statistics() { return *statistics_; }
    SetsPanel& sets() { return *setsPanel_; }
    QuestionsChoice& questionsChoice() { return *questionsChoice_; }
    ChosenHighscores& chosenHighscores() { return *chosenHighscores_; }
    PracticeView& practice() { return *practice_; }
    SetChecks& setChecks() { return *setChecks_; }
    ClassRoom& classRoom() { return *classRoom_; }
    ClassView& classView() { return *classView_; }
    ClassResume& classResume() { return *classResume_; }
    SetEditor& editor() { return *setEditor_; }
    RepeatSaving& repeatSaving() { return *repeatSaving_; }

    // Shows the window in window mode, centred on the screen's work area.
    void showCentred();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void startUp();
    void setUpLook();
    void makeParts(const QString& scoreFile);
    void onClick(Element* element, std::function<void()> handler);
    void onMove(Element* element, std::function<void()> handler);
    void wireMenu();
    void wirePlay();
    void wireTimers();
    void wireSets();
    void wirePractice();
    void wireClass();
    void wireClassResume();
    void keepClassRoom();
    void wireEditor();
    void openClassQuiz();
    void openClassQuizNow();
    void startGameWithChosenQuestions();
    void startGameNow();
    // Whether a set dropped on the window is taken now.
    bool takesDroppedSets() const;
    std::vector<std::pair<QString, std::vector<Question>>> playableSets() const;
    QString boxFigures(const QuestionChoice& questions);
    void showChosenHighscores();
    ScreenFacts screenFacts() const;

    Services& services_;
    Random& random_;
    std::unique_ptr<SoundSetting> sound_;
    std::unique_ptr<Highscores> highscores_;
    std::unique_ptr<GameHistory> history_; // before the game, which draws from it
    std::unique_ptr<SetFolder> setFolder_;
    std::unique_ptr<SetChecks> setChecks_; // after the folder, before every part that looks at it
    std::unique_ptr<QuestionSource> questionSource_; // the running game's set; none for Kolibrix's own
    std::unique_ptr<ChosenHighscores> chosenHighscores_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<AnswerBoard> board_;
    std::unique_ptr<TimeBar> bar_;
    std::unique_ptr<EstimateEntry> estimates_;
    std::unique_ptr<RoundView> rounds_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<FullScreenSwitch> fullScreen_;
    std::unique_ptr<Intro> intro_;
    std::unique_ptr<Farewell> farewell_;
    std::unique_ptr<PlayKeys> keys_;
    std::unique_ptr<ReviewPanel> review_;
    std::unique_ptr<StatisticsPanel> statistics_;
    std::unique_ptr<GameNotices> notices_;
    std::unique_ptr<KeyboardFocus> focus_;
    std::unique_ptr<SetsPanel> setsPanel_;
    std::unique_ptr<QuestionsChoice> questionsChoice_;
    std::unique_ptr<PracticeView> practice_;
    std::unique_ptr<ClassRoom> classRoom_;
    std::unique_ptr<ClassView> classView_;
    std::unique_ptr<ClassResume> classResume_;
    std::unique_ptr<SetEditor> setEditor_;
    std::unique_ptr<RepeatSaving> repeatSaving_;
    int title_ = -1; // the title band drawn at start-up, 0 to 7
    bool setsLookedAt_ = false;
};
