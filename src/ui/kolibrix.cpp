/*
 * Builds the main window and joins its parts. The constructor lays out the elements, creates the
 * objects that hold the behaviour, connects them in wire() and then starts the intro. From there
 * clicks, pointer moves and timer ticks travel from the elements through lambdas into these
 * objects, which share the elements in ui and, in part, the game's state. The order in the
 * constructor matters, because later parts take references to earlier ones.
 */
#include "kolibrix.h"
#include "artwork.h"
#include "centring.h"
#include "endprogram.h"
#include "farewell.h"
#include "fullscreen.h"
#include "intro.h"
#include "layout.h"
#include "navigation.h"
#include "units.h"
#include "../game/answerboard.h"
#include "../game/questionclock.h"
#include "../game/roundflow.h"
#include "../scores/highscores.h"
#include "../scores/soundsetting.h"
#include <QCoreApplication>
#include <QScreen>

namespace {
constexpr double StartWidth = 9465, StartHeight = 6855;
}

Kolibrix::Kolibrix(Services& services, Random& random, const QString& scoreFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services), random_(random)
{
    setObjectName(QStringLiteral("Kolibrix"));
    setWindowTitle(QStringLiteral("Das Kolibrix "));
    setWindowIcon(QIcon(Artwork::pixmap(Picture::Icon, QSize(32, 32))));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Without tracking, moves reach mouseMoveEvent only while a button is held, and the highlight
    // would stay when the pointer goes onto the bare window.
    setMouseTracking(true);
    resize(twipsToPixels(StartWidth), twipsToPixels(StartHeight));

    // This comes before the parts are made: the cursors below and the constructors after them
    // already use the element pointers it sets.
    Layout::build(this, ui);
    const QCursor hand(Artwork::pixmap(Picture::HandPointer, QSize(32, 32)), 5, 0);
    ui.Label51->setCursor(hand);
    ui.Label61->setCursor(hand);

    sound_ = std::make_unique<SoundSetting>(ui.Check1, scoreFile);
    highscores_ = std::make_unique<Highscores>(ui, scoreFile);
    board_ = std::make_unique<AnswerBoard>(ui, state, random_);
    // Clock and flow need each other. The clock comes first and gets a lambda that reads flow_
    // only when it is called, so flow_ may still be empty here, but the clock must not report a
    // loss before the next line has run.
    clock_ = std::make_unique<QuestionClock>(ui, state, [this] { flow_->GameLost(); });
    flow_ = std::make_unique<RoundFlow>(ui, state, services_, random_, *board_, *clock_, *highscores_);
    navigation_ = std::make_unique<Navigation>(ui, services_.links);
    fullScreen_ = std::make_unique<FullScreenSwitch>(ui, state.FullScreen);
    intro_ = std::make_unique<Intro>(ui, random_);
    farewell_ = std::make_unique<Farewell>(ui, services_.screenSaver, random_, [] { EndProgram(); });
    // wire() copies raw pointers out of the unique_ptrs, so it must follow the creation of every
    // part; a part replaced later would leave its handlers with a dangling pointer.
    wire();

    intro_->Start(); // the intro runs from the creation of the window
    StartUp();
}

// Defined here, where the headers of the parts are included, because a unique_ptr can destroy only
// a complete type.
Kolibrix::~Kolibrix() = default;

void Kolibrix::wire()
{
    // The window is the context object of each connection, so the handlers are disconnected when
    // it is destroyed.
    auto onClick = [this](Element* e, auto handler) { connect(e, &Element::clicked, this, handler); };
    auto onMove = [this](Element* e, auto handler) { connect(e, &Element::pointerMoved, this, handler); };

    Navigation* nav = navigation_.get();
    onClick(ui.Image22, [nav] { nav->StartClicked(); });
    onClick(ui.Image25, [nav] { nav->RulesClicked(); });
    onClick(ui.Image31, [nav] { nav->RulesBackClicked(); });
    onClick(ui.Image26, [nav] { nav->HighscoreClicked(); });
    onClick(ui.Image27, [nav] { nav->HighscoreBackClicked(); });
    onClick(ui.Image34, [nav] { nav->InfoClicked(); });
    onClick(ui.Image35, [nav] { nav->InfoBackClicked(); });
    onClick(ui.Label61, [nav] { nav->HomepageClicked(); });
    onClick(ui.Label51, [nav] { nav->MailClicked(); });
    onMove(ui.Label61, [nav] { nav->HomepageHovered(); });
    // The link gets its normal colour back when the pointer moves over one of its surroundings; no
    // leave event is used for it.
    for (Element* e : std::initializer_list<Element*>{ui.Frame6, ui.Label50, ui.Label60, ui.Image36, ui.Image35})
        onMove(e, [nav] { nav->HomepageLeftFor(); });

    RoundFlow* flow = flow_.get();
    onClick(ui.Image24, [flow] { flow->StartGame(); });
    onClick(ui.Image30, [flow] { flow->PlayAgain(); });
    for (Label* field : ui.answerFields())
        onClick(field, [flow, field] { flow->AnswerClicked(field); });
    for (Image* joker : {ui.Image28, ui.Image29})
        onClick(joker, [flow, joker] { flow->JokerClicked(joker); });
    onClick(ui.Image23, [this] { farewell_->ExitClicked(); });

    AnswerBoard* board = board_.get();
    for (Label* field : ui.answerFields())
        onMove(field, [board, field] { board->HighlightAnswer(field); });
    for (Image* title : ui.titlePictures())
        onMove(title, [board] { board->ClearHighlight(); });
    for (Element* e : std::initializer_list<Element*>{ui.Label1, ui.Picture1, ui.Picture2, ui.Frame1})
        onMove(e, [board] { board->ClearHighlight(); });

    connect(ui.Timer1, &QTimer::timeout, this, [flow] { flow->TransitionTick(); });
    connect(ui.Timer2, &QTimer::timeout, this, [this] { clock_->ClockTick(); });
    connect(ui.Timer3, &QTimer::timeout, this, [flow] { flow->EndScreenTick(); });
    connect(ui.Timer4, &QTimer::timeout, this, [this] { intro_->Timer4Ticked(); });
    connect(ui.Timer5, &QTimer::timeout, this, [this] { farewell_->FarewellTick(); });
}

void Kolibrix::mouseMoveEvent(QMouseEvent*)
{
    board_->ClearHighlight();
}

void Kolibrix::showCentred()
{
    // The window already has its size from the constructor, so it can be placed before it is shown
    // and does not jump.
    move(centredOnWorkArea(*screen(), size()));
    show();
}
