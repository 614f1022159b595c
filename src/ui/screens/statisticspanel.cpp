/*
 * Fills the statistics panel from the stored history and answers its controls. The two choice
 * boxes hold the state of what is asked for: recompute() reads them, has
 * HistoryStatistics::compute() work out the result, and show() keeps that in shown_ before the
 * figures, charts and game list are drawn from it. open() and clearHistory() go through refresh(),
 * which refills the boxes first because the names and sets in the history may have changed. A row
 * of the list leads by its game id back to the history, and from there to the review panel.
 */
#include "statisticspanel.h"
#include "shortcategory.h"
#include "gamehistory.h"
#include "gamelistmodel.h"
#include "panels.h"
#include "questionschoice.h"
#include "screenstate.h"
#include "reviewpanel.h"
#include "roundtable.h"
#include "tenths.h"
#include <QLocale>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <cmath>

namespace {
const QString EveryName = QStringLiteral("Alle Spieler");
const QString AllQuestions = QStringLiteral("Alle Fragen");
// The charts show the points of this many games at most.
constexpr int LastGames = 20;
}

// The elements, the history and the review panel are held by reference, so they must outlive this
// object. The list model is its child and goes with it. setSize may be an empty function, which
// questionsInAll() allows for.
StatisticsPanel::StatisticsPanel(Elements& ui, GameHistory& history, ReviewPanel& review, SetSize setSize)
    : ui_(ui), history_(history), review_(review), setSize_(std::move(setSize)), gameList_(new GameListModel(this))
{
    StatisticsScreen& s = ui_.statistics;
    s.games->setModel(gameList_);
    // The date and the name share what the points and the round leave ("Klassenquiz · 23 Mitspieler"
    // is long); those two are measured on the rows in view only, whatever the number of games.
    s.games->header()->setSectionResizeMode(QHeaderView::Stretch);
    s.games->header()->setResizeContentsPrecision(0);
    for (const int narrow : {GameListModel::Points, GameListModel::Round})
        s.games->header()->setSectionResizeMode(narrow, QHeaderView::ResizeToContents);
    s.games->header()->setSectionsClickable(false);
    connect(s.playerChoice, &QComboBox::activated, this, &StatisticsPanel::choosePlayer);
    connect(s.questionsChoice, &QComboBox::activated, this, &StatisticsPanel::chooseQuestions);
    // A click or Enter on a game opens its Rückblick.
    connect(s.games, &QTreeView::clicked, this, [this](const QModelIndex& index) { openGame(index.row()); });
    s.games->installEventFilter(this);
    s.playerChoice->setAccessibleName(QStringLiteral("Spieler"));
    s.games->setAccessibleName(QStringLiteral("Vergangene Spiele"));
}

bool StatisticsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui_.statistics.games || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return is the main key, Enter the one on the number pad; either opens the game.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // With no current row nothing opens, but the key is still swallowed.
    if (ui_.statistics.games->currentIndex().isValid())
        openGame(ui_.statistics.games->currentIndex().row());
    return true;
}

void StatisticsPanel::open()
{
    refresh();
    ui_.statistics.panel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::Statistics);
}

// The question of "Verlauf löschen" closes with the panel.
void StatisticsPanel::close() { ui_.screens->close(Screen::Statistics); }

bool StatisticsPanel::isOpen() const { return ui_.screens->isOpen(Screen::Statistics); }

void StatisticsPanel::choosePlayer(int index)
{
    // Changes nothing when the box itself sent the signal, but a direct call needs it, since
    // recompute() reads the box and not the argument. It cannot loop: activated comes only from
    // the user's own choice.
    ui_.statistics.playerChoice->setCurrentIndex(index);
    recompute();
}

void StatisticsPanel::chooseQuestions(int index)
{
    ui_.statistics.questionsChoice->setCurrentIndex(index);
    recompute();
}

QuestionChoice StatisticsPanel::chosenQuestions() const
{
    const QComboBox* box = ui_.statistics.questionsChoice;
    // -1 is a box without entries, as before the first refresh(), and counts as all questions.
    // From 2 on, the entry's text is the set's name.
    switch (box->currentIndex()) {
    case -1:
    case 0: return QuestionChoice::all();
    case 1: return QuestionChoice::kolibrix();
    default: return QuestionChoice::set(box->currentText());
    }
}

void StatisticsPanel::recompute()
{
    const QComboBox* player = ui_.statistics.playerChoice;
    // Position 0 is the entry for everyone and is passed on as an empty name.
    show(HistoryStatistics::compute(history_, player->currentIndex() > 0 ? player->currentText() : QString(), LastGames,
                                    chosenQuestions()));
}

// Of how many questions the ones met are: Kolibrix's 400, a set's as it is now, or all of them.
QString StatisticsPanel::questionsInAll() const
{
    const QuestionChoice questions = chosenQuestions();
    const auto sizeOf = [this](const QString& set) { return setSize_ ? setSize_(set) : std::nullopt; };
    if (questions.kind() == QuestionChoice::Kind::Kolibrix)
        return QString::number(HistoryStatistics::QuestionsInAll);
    if (questions.kind() == QuestionChoice::Kind::Set) {
        const std::optional<int> size = sizeOf(questions.setName());
        return size ? QString::number(*size) : QStringLiteral("?");
    }
    // The total takes in only sets listed in the box, those that were played. A set of unknown
    // size adds 0: with one of 30 questions and one that is gone, 400 + 30 + 0 gives 430.
    int all = HistoryStatistics::QuestionsInAll;
    const QComboBox* box = ui_.statistics.questionsChoice;
    for (int i = 2; i < box->count(); ++i)
        all += sizeOf(box->itemText(i)).value_or(0);
    return QString::number(all);
}

void StatisticsPanel::show(HistoryStatistics statistics)
{
    // Must come first: the three calls below read shown_.
    shown_ = std::move(statistics);
    showFigures();
    showCharts();
    showGames();
}

// The names may have changed since the panel was last open: a game has ended, or the history
// was cleared. The name chosen before stays chosen while it is there.
void StatisticsPanel::refresh()
{
    QComboBox* choice = ui_.statistics.playerChoice;
    const QString before = choice->currentIndex() > 0 ? choice->currentText() : QString();
    {
        // Clearing and refilling moves the current index several times. Signals stay blocked
        // meanwhile, and the one recompute() at the end sees the final choice.
        const QSignalBlocker quiet(choice);
        choice->clear();
        choice->addItem(EveryName);
        choice->addItems(history_.players());
        choice->setCurrentIndex(std::max(0, choice->findText(before, Qt::MatchExactly)));
    }
    QComboBox* questions = ui_.statistics.questionsChoice;
    // Both are read before clear() loses them.
    const int questionsBefore = questions->currentIndex();
    const QString setBefore = questions->currentText();
    {
        const QSignalBlocker quiet(questions);
        questions->clear();
        questions->addItem(AllQuestions);
        questions->addItem(QuestionsChoice::OwnQuestions);
        questions->addItems(history_.playedSets());
        // The first two entries keep their positions, so an index of 0 or 1 is simply restored. A
        // set may have moved and is sought by name: one at 3 may now be found at 2, and one no
        // longer listed gives -1, which becomes 0, all questions.
        const int set = questionsBefore >= 2 ? questions->findText(setBefore, Qt::MatchExactly) : -1;
        questions->setCurrentIndex(questionsBefore >= 2 ? std::max(0, set) : std::max(0, questionsBefore));
    }
    recompute();
}

void StatisticsPanel::showFigures()
{
    const HistoryStatistics& s = shown_;
    // The order must match that of the figure labels. The average is passed on in whole tenths:
    // 12.34 becomes 123.
    const QString figures[] = {
        QStringLiteral("Spiele: %1").arg(s.games),
        QStringLiteral("Gewonnen: %1").arg(s.won),
        QStringLiteral("Beste Punktzahl: %1").arg(s.bestPoints),
        QStringLiteral("Durchschnitt: %1").arg(Tenths::display(int(std::lround(s.averagePoints * 10)))),
        QStringLiteral("Meist erreichte Runde: %1").arg(s.commonRound > 0 ? QString::number(s.commonRound) : QStringLiteral("-")),
        QStringLiteral("Fragen gesehen: %1 von %2").arg(s.questionsMet).arg(questionsInAll()),
    };
    // The labels set the number of turns, so there must not be more of them than texts above.
    for (std::size_t i = 0; i < ui_.statistics.figures.size(); ++i)
        ui_.statistics.figures[i]->setCaption(figures[i]);
    ui_.statistics.notice->setCaption(s.problem);
    // Stays empty until setBoxFigures() has supplied a function.
    ui_.practice.boxFigures->setCaption(boxFigures_ ? boxFigures_(chosenQuestions()) : QString());
    ui_.screens->refresh(); // the notice shows while there is a problem to tell
    ui_.statistics.clearButton->setEnabled(s.problem.isEmpty() && !s.gameList.empty()); // class games too
}

void StatisticsPanel::showCharts()
{
    QList<BarChart::Bar> shares;
    for (const CategoryShare& c : shown_.categories) {
        // A share of 0.624 gives a bar of 62.4 and the text "62 %". A category never asked gets
        // its own wording, to tell it from one with 0 % right.
        const double percent = c.share() * 100;
        const QString spoken = c.asked > 0 ? QStringLiteral("%1: %2 %").arg(c.category, QLocale().toString(percent, 'f', 0))
                                           : QStringLiteral("%1: noch nicht gefragt").arg(c.category);
        shares.append({percent, ShortCategory::of(c.round, c.category), spoken, c.asked > 0});
    }
    ui_.statistics.categoryChart->setBars(shares, 100);
    QList<BarChart::Bar> points;
    // Counted within the games shown, not the whole history: the first bar is "Spiel 1" however
    // many games are stored.
    for (std::size_t i = 0; i < shown_.lastPoints.size(); ++i) {
        const int p = shown_.lastPoints[i];
        points.append({double(p), QString(), QStringLiteral("Spiel %1: %2 Punkte").arg(i + 1).arg(p)});
    }
    ui_.statistics.pointsChart->setBars(points, 0);
}

void StatisticsPanel::showGames()
{
    gameList_->setGames(shown_.gameList);
    // Gives Enter a row to open at once. Each new computation puts the choice back on the newest
    // game.
    if (gameList_->rowCount() > 0)
        ui_.statistics.games->setCurrentIndex(gameList_->index(0, 0));
}

void StatisticsPanel::openGame(int row)
{
    const qint64 id = gameList_->gameId(row);
    // An id of 0 means there is no game to open.
    if (id == 0)
        return;
    // Class games have a record and a view of their own; if the history returns none for the id,
    // nothing opens.
    if (!gameList_->isClassGame(row))
        review_.showRounds(history_.rounds(id));
    else if (const std::optional<ClassGame> game = history_.classGame(id))
        review_.showClassGame(*game);
}

void StatisticsPanel::askToClear() { ui_.screens->show(Screen::ClearingHistory); }

void StatisticsPanel::clearHistory()
{
    // Has to precede refresh(), which reads names, sets and figures from the history again and
    // would otherwise show the old games.
    history_.clear();
    refresh(); // before the question closes: the focus then finds "Verlauf löschen" with nothing to clear
    ui_.screens->close(Screen::ClearingHistory);
}

void StatisticsPanel::keepHistory() { ui_.screens->close(Screen::ClearingHistory); }
