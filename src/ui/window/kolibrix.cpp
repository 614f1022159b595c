/*
 * Builds the game window and joins its parts. The constructor lays out the elements, makes the
 * game with its stores and views, connects clicks, pointer moves and timers to them, and then sets
 * up the keyboard and starts the intro. Player input goes from an element through a small handler
 * to the view in charge, while a finished game goes from the game to the high scores and the
 * history. What the screen depends on is gathered afresh in screenFacts from the game, the
 * practice and the class. The parts refer to one another, so the order in which they are made
 * matters.
 */
#include "kolibrix.h"
#include "kindfacts.h"
#include "questionphotos.h"
#include "reviewlist.h"
#include "reviewphotos.h"
#include "artwork.h"
#include "centring.h"
#include "farewell.h"
#include "fullscreen.h"
#include "intro.h"
#include "layout.h"
#include "navigation.h"
#include "elementaccessible.h"
#include "gamenotices.h"
#include "keyboardfocus.h"
#include "readingorder.h"
#include "playkeys.h"
#include "spokennames.h"
#include "stagescaling.h"
#include "windowsizes.h"
#include "reviewpanel.h"
#include "statisticspanel.h"
#include "units.h"
#include "answerboard.h"
#include "roundview.h"
#include "estimateentry.h"
#include "screenstate.h"
#include "timebar.h"
#include "highscores.h"
#include "gamehistory.h"
#include "highscorepanel.h"
#include "soundsetting.h"
#include "chosenhighscores.h"
#include "questionschoice.h"
#include "questionsource.h"
#include "setfit.h"
#include "setchecks.h"
#include "setfolder.h"
#include "setspanel.h"
#include "setquestions.h"
#include "practiceview.h"
#include "classresults.h"
#include "classroom.h"
#include "classresume.h"
#include "classview.h"
#include "repeatsaving.h"
#include "seteditor.h"
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>

Kolibrix::Kolibrix(Services& services, Random& random, const QString& scoreFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services), random_(random)
{
    setUpLook();
    ElementAccessible::install();
    StageScaling::apply(this, 1); // a new window starts in window mode
    Layout::build(this, ui);
    giveSpokenNames(ui);
    // ScreenState gets a callback instead of values, so it sees the state of the moment it asks.
    // screenFacts uses the game, the board and the statistics panel without testing for null, so
    // nothing may ask before makeParts has made these.
    ui.screens = new ScreenState(ui, [this] { return screenFacts(); }, this);
    // The pointer's tip lies at x 5, y 0 of the picture, on its top edge.
    const QCursor hand(Artwork::pixmap(Picture::HandPointer, QSize(32, 32)), 5, 0);
    ui.info.mailLink->setCursor(hand);
    ui.info.homepageLink->setCursor(hand);

    // Everything has to exist before the wiring, which takes bare pointers out of the members: a
    // part made later would be wired as null.
    makeParts(scoreFile);
    wireMenu();
    wirePlay();
    wireTimers();
    wireSets();
    wirePractice();
    wireClass();
    wireClassResume();
    wireEditor();
    focus_ = std::make_unique<KeyboardFocus>(ui); // after the wiring: it reaches what answers a click
    // PlayKeys is given the board and the focus by reference, so both must be made before it.
    keys_ = std::make_unique<PlayKeys>(ui, *board_, *focus_);
    ElementAccessible::readInOrder(this, {[this] { return ReadingOrder::shown(ui); },
                                          [this](const QWidget* panel) { return ReadingOrder::nameOf(ui, panel); }});

    ui.screens->show(Screen::Intro);
    intro_->start(); // the intro runs from the creation of the window
    startUp();
    // The window keeps the keys itself until the player tabs to a part: no button is marked when
    // the window opens or comes back to the front.
    setFocus();
}

// A window closed in the middle of a class game (the desktop's session ending with it) keeps its
// room, as a crash does: only the teacher's own way out forgets it.
Kolibrix::~Kolibrix()
{
    // Cuts the connections from the class room to this window before the members go, so nothing
    // the room still emits on the way out runs a handler here.
    if (classRoom_)
        classRoom_->disconnect(this);
}

void Kolibrix::setUpLook()
{
    setObjectName(QStringLiteral("Kolibrix"));
    setWindowTitle(QStringLiteral("Das Kolibrix "));
    setWindowIcon(QIcon(Artwork::pixmap(Picture::Icon, QSize(32, 32))));
    // Without this Qt would not paint the palette's black behind the stage, which shows wherever
    // the stage leaves the window uncovered, as at the edges in full screen.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Without tracking, Qt reports pointer moves only while a button is held, and mouseMoveEvent
    // could not clear the highlight of an answer.
    setMouseTracking(true);
    setAcceptDrops(true); // a set of questions dropped on the window comes in as by "Importieren…"
    resize(twipsToPixels(WindowSizes::OpeningWidth), twipsToPixels(WindowSizes::OpeningHeight));
}

// The game and the views that show it, each given what it works on.
void Kolibrix::makeParts(const QString& scoreFile)
{
    sound_ = std::make_unique<SoundSetting>(scoreFile);
    connect(ui.newGame.soundBox, &QCheckBox::toggled, this, [this](bool on) { sound_->setSoundOn(on); });
    highscores_ = std::make_unique<Highscores>(scoreFile);
    history_ = std::make_unique<GameHistory>(GameHistory::besideScoreFile(scoreFile));
    game_ = std::make_unique<Game>(random_);
    game_->setQuestionsAsked(history_.get()); // fresh questions first
    setFolder_ = std::make_unique<SetFolder>(SetFolder::besideScoreFile(scoreFile));
    // What fits the play screen's fields, measured with its own fonts and boxes; the measures are
    // taken when a set is first checked, not at start-up, where the window is to show at once.
    setChecks_ = std::make_unique<SetChecks>(*setFolder_, [] { return SetFit().test(); });
    chosenHighscores_ = std::make_unique<ChosenHighscores>(*highscores_, *history_);
    // The table of the questions played: a game with a set never enters the score file.
    connect(game_.get(), &Game::finished, this, [this](const QString& name, std::int16_t points) { chosenHighscores_->record(name, points); });
    // After the table: a history that cannot be kept never keeps a game from the high scores.
    connect(game_.get(), &Game::finished, this, [this] { history_->store(PlayedGame::fromFinished(*game_, QDateTime::currentDateTimeUtc())); });
    // Rounds, practice and class are all given this one board, so a change to how it is filled or
    // marked reaches all three.
    board_ = std::make_unique<AnswerBoard>(ui.play, *game_);
    bar_ = std::make_unique<TimeBar>(ui.play);
    estimates_ = std::make_unique<EstimateEntry>(ui.estimate, *ui.notice);
    rounds_ = std::make_unique<RoundView>(ui, *game_, *board_, *bar_, services_, *chosenHighscores_, *estimates_);
    navigation_ = std::make_unique<Navigation>(ui, services_.links);
    fullScreen_ = std::make_unique<FullScreenSwitch>(ui);
    intro_ = std::make_unique<Intro>(ui, random_);
    farewell_ = std::make_unique<Farewell>(ui, services_.screenSaver, random_, [] { QCoreApplication::exit(0); });
    notices_ = std::make_unique<GameNotices>(ui, *game_, *chosenHighscores_); // told after the screen shows it
    review_ = std::make_unique<ReviewPanel>(ui, *game_);
    // The window owns this object as its Qt parent; the other parts made here are held by members
    // and go before it.
    auto* reviewPhotos = new ReviewPhotos(ui.review, ReviewPhotos::inFolder(*setFolder_), this);
    // An index outside the rounds shown, such as -1, passes on no round: with five rounds only 0
    // to 4 choose one. The rounds are fetched at each change, since the panel may be showing
    // another game by then.
    connect(ui.review.rounds, &ReviewList::chosenChanged, reviewPhotos, [reviewPhotos, review = review_.get()](int index) {
        const std::vector<RoundRecord>& rounds = review->shownRounds();
        const bool chosen = index >= 0 && index < int(rounds.size());
        reviewPhotos->showRound(chosen ? std::optional(rounds[std::size_t(index)]) : std::nullopt);
    });
    SetChecks* checks = setChecks_.get();
    // The callback gives the number of questions in a playable set and nothing for a set that
    // cannot be played, so a set with 0 questions stays distinct from one that is not to be had.
    statistics_ = std::make_unique<StatisticsPanel>(ui, *history_, *review_, [checks](const QString& name) {
        const std::optional<QuestionSet> set = checks->playable(name);
        return set ? std::optional<int>(int(set->questions.size())) : std::nullopt;
    });
    setsPanel_ = std::make_unique<SetsPanel>(ui, *setChecks_, services_.links, SetFileDialogs::desktop(this));
    questionsChoice_ = std::make_unique<QuestionsChoice>(ui, *setChecks_, *history_);
    practice_ = std::make_unique<PracticeView>(ui, *board_, *history_, random_, services_.cues,
                                               [this] { return playableSets(); }, *estimates_);
    // Practice and game share one entry for estimates, so the guess is sent on by what is running
    // when it arrives, not by what was running when the entry was opened.
    connect(estimates_.get(), &EstimateEntry::guessed, this, [this](double guess) {
        if (practice_->practising())
            practice_->estimateWith(guess);
        else
            rounds_->estimateWith(guess);
    });
    classRoom_ = std::make_unique<ClassRoom>(random_);
    // The file name is worked out when the dialog asks for it, so it carries that day's date and
    // the question set of the rounds the class has by then.
    classView_ = std::make_unique<ClassView>(ui, *classRoom_, *board_, *bar_, services_.cues, ClassFileDialogs::desktop(this, [this] {
        return ClassResults::fileName(questionSetOf(classRoom_->rounds()), QDate::currentDate());
    }));
    classResume_ = std::make_unique<ClassResume>(ui, *history_, *classView_);
}

// The window is the context of the connection, so the handler is dropped with the window as well
// as with the element.
void Kolibrix::onClick(Element* element, std::function<void()> handler)
{
    connect(element, &Element::clicked, this, std::move(handler));
}

void Kolibrix::onMove(Element* element, std::function<void()> handler)
{
    connect(element, &Element::pointerMoved, this, std::move(handler));
}

// The menu, its panels and the links: outside a game.
void Kolibrix::wireMenu()
{
    // The handlers below capture this bare pointer, so navigation_ must not be replaced once the
    // wiring is done. The same goes for the other parts wired this way.
    Navigation* nav = navigation_.get();
    onClick(ui.welcome.startButton, [nav] { nav->openNewGame(); });
    onClick(ui.welcome.rulesButton, [nav] { nav->openRules(); });
    onClick(ui.rules.backButton, [nav] { nav->closeRules(); });
    // This runs before the panel opens, so what it sets is in place when the panel first shows.
    onClick(ui.welcome.highscoreButton, [this, nav] {
        showChosenHighscores();
        nav->openHighscores();
    });
    onClick(ui.highscore.backButton, [nav] { nav->closeHighscores(); });
    onClick(ui.welcome.infoButton, [nav] { nav->openInfo(); });
    onClick(ui.info.backButton, [nav] { nav->closeInfo(); });
    onClick(ui.info.homepageLink, [nav] { nav->openHomepage(); });
    onClick(ui.info.mailLink, [nav] { nav->writeMail(); });
    onMove(ui.info.homepageLink, [nav] { nav->lightHomepageLink(); });
    // Nothing here tells when the pointer leaves the link, so the link goes dim when the pointer
    // next moves over one of its neighbours. An element added beside the link belongs in this
    // list, or the link stays lit while the pointer is over it.
    for (Element* e : std::initializer_list<Element*>{ui.info.panel, ui.info.heading, ui.info.homepageText, ui.info.logo, ui.info.backButton})
        onMove(e, [nav] { nav->dimHomepageLink(); });
    onClick(ui.welcome.endButton, [this] {
        setChecks_->stopAll(); // the farewell never waits for a check
        farewell_->begin();
    });
    // Clearing the history takes two clicks: the first button only asks, and the confirm button
    // clears.
    StatisticsPanel* statistics = statistics_.get();
    onClick(ui.highscore.statisticsButton, [statistics] { statistics->open(); });
    onClick(ui.statistics.backButton, [statistics] { statistics->close(); });
    onClick(ui.statistics.clearButton, [statistics] { statistics->askToClear(); });
    onClick(ui.statistics.confirmButton, [statistics] { statistics->clearHistory(); });
    onClick(ui.statistics.cancelButton, [statistics] { statistics->keepHistory(); });
}

// A game: its buttons, answers and jokers, the pointer over the answers, and the look back.
void Kolibrix::wirePlay()
{
    RoundView* rounds = rounds_.get();
    onClick(ui.newGame.okButton, [this] { startGameWithChosenQuestions(); });
    onClick(ui.welcome.playAgainButton, [rounds] { rounds->playAgain(); });
    // The field is captured by value, so each handler keeps its own label and not the loop's last
    // one.
    for (Label* field : ui.play.answerFields)
        onClick(field, [rounds, field] { rounds->answerWith(field); });
    for (Image* joker : {ui.play.leftJoker, ui.play.rightJoker})
        onClick(joker, [rounds, joker] { rounds->useJoker(joker); });
    ReviewPanel* review = review_.get();
    onClick(ui.welcome.reviewButton, [review] { review->open(); });
    onClick(ui.review.backButton, [review] { review->close(); });

    AnswerBoard* board = board_.get();
    for (Label* field : ui.play.answerFields)
        onMove(field, [this, board, field] {
            if (ui.screens->current() != Screen::PracticeAnswered) // the verdict's colours stay
                board->highlight(field);
        });
    // An answer's highlight ends in the same way: when the pointer moves over a title, the
    // question, the time bar or the stage, or over the window itself, which mouseMoveEvent
    // handles.
    for (Image* title : ui.welcome.titles)
        onMove(title, [board] { board->clearHighlight(); });
    for (Element* e : std::initializer_list<Element*>{ui.play.questionText, ui.play.timeBar, ui.play.timeBarBack, ui.stage})
        onMove(e, [board] { board->clearHighlight(); });
}

void Kolibrix::wireTimers()
{
    // These connections stay for the window's whole life; a step runs only while its timer is
    // started, so whoever starts and stops a timer controls that part.
    connect(ui.timers.transition, &QTimer::timeout, game_.get(), &Game::transitionTick);
    connect(ui.timers.clock, &QTimer::timeout, game_.get(), &Game::tick);
    connect(ui.timers.endScreen, &QTimer::timeout, rounds_.get(), &RoundView::endScreenTick);
    connect(ui.timers.intro, &QTimer::timeout, intro_.get(), &Intro::tick);
    connect(ui.timers.farewell, &QTimer::timeout, farewell_.get(), &Farewell::tick);
}

// What the game's state adds to the screen shown.
ScreenFacts Kolibrix::screenFacts() const
{
    // The practice and class parts are tested for null throughout, as they are the last to be made
    // and the screen may be asked about before they exist.
    ScreenFacts f;
    f.title = title_;
    f.round = game_->round();
    f.ownCategory = game_->question().ownCategory;
    f.questionPicture = ui.play.photos && ui.play.photos->hasPicture();
    const std::vector<RoundRecord>& record = game_->record();
    f.gameKept = !record.empty();
    // A win needs both: the last round kept is the final one and its answer was right. A right
    // answer in an earlier round, or a wrong one in the final round, is no win.
    f.won = !record.empty() && record.back().right() && record.back().round == Game::Rounds;
    f.timedOut = !record.empty() && record.back().timedOut();
    // A class counts as practising here. Both leave the game object as it was, so answers a joker
    // took away in the last game must not be missing from their questions.
    const bool practising = (practice_ && practice_->practising()) || (classView_ && classView_->inClass());
    for (Game::Answer answer : {Game::A, Game::B, Game::C, Game::D})
        f.answerLeft[answer] = practising || !game_->removed(answer);
    f.practiceRight = practice_ && practice_->lastRight();
    f.classPaused = classRoom_ && classRoom_->isPaused();
    f.classReturning = classRoom_ && !classRoom_->returningName().isEmpty();
    f.classClock = classView_ && classView_->showsClock();
    f.classCelebrating = classView_ && classView_->celebrating();
    f.classTeams = classRoom_ && !classRoom_->teams().empty();
    for (Game::Side side : {Game::Left, Game::Right})
        f.jokerLeft[side] = !game_->jokerSpent(side);
    // Verdict marks go by place on the board, while answerLeft above goes by answer: the same
    // index can mean two different fields.
    for (int place = 0; place < 4; ++place)
        f.verdictMark[std::size_t(place)] = board_->hasVerdictMark(place);
    f.historyProblem = !statistics_->shown().problem.isEmpty();
    // The kind of question comes from whichever is running: practice first, then the single game
    // when there is no class, else the class. The game still holds its own last question during
    // the other two, so it must not be asked then. The last argument turns true once the question
    // is no longer open.
    if (practice_ && practice_->practising()) {
        const Practice& p = practice_->practice();
        KindFacts::apply(f, p.question().kind, p.phase() != Practice::Phase::Asking);
    } else if (!(classView_ && classView_->inClass())) {
        // In a class whose round is still 0 no branch applies, and the facts about the kind keep
        // their defaults: there is no current round to read yet.
        KindFacts::apply(f, game_->question().kind, game_->answerLocked());
    } else if (classRoom_->round() > 0) {
        KindFacts::applyClass(f, classRoom_->currentRound().question.kind, classRoom_->phase() != ClassRoom::Phase::Asking);
    }
    return f;
}

void Kolibrix::mouseMoveEvent(QMouseEvent*)
{
    // Moves that no element has taken arrive here, so the pointer is not over an answer.
    board_->clearHighlight();
}

bool Kolibrix::focusNextPrevChild(bool next)
{
    // Qt calls this for Tab and Shift+Tab, and also when the focused part is hidden or disabled.
    // Until the constructor has made focus_, Qt's own order applies.
    return focus_ ? focus_->move(next) : QWidget::focusNextPrevChild(next);
}

void Kolibrix::showCentred()
{
    // The window is moved before it is shown, so it does not appear elsewhere first and then jump.
    move(centredOnWorkArea(*screen(), size()));
    show();
}
