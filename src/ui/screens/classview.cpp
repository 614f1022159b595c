/*
 * Runs a class game's lobby, its results file and its way back to the menu. The room holds the
 * rules and the players; its signals, connected in the constructor, drive the display, while the
 * methods here check the current screen before they pass an action on to the room. open() saves
 * the single game's board and fills the lobby, start() hands the lobby's choices to the room, and
 * closeRoom() gives the board back. The choice the rounds were drawn for is remembered in between,
 * so that start() draws again only when the lobby's choice differs from it.
 */
#include "classview.h"
#include "classwords.h"
#include "classresults.h"
#include "colours.h"
#include "nameitems.h"
#include "screenstate.h"
#include "teamresults.h"
#include "tenths.h"
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
QString playersText(int n) { return QStringLiteral("%1 Mitspieler").arg(n); }
}

ClassFileDialogs ClassFileDialogs::desktop(QWidget* parent, std::function<QString()> suggestedName)
{
    // The name is asked for each time the dialog opens, not when this object is made, so it can
    // follow the game just played. `parent` is held as a plain pointer and has to outlive the
    // returned function.
    return {[parent, suggestedName] {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Qt returns an empty path when the system names no documents folder.
        if (folder.isEmpty())
            folder = QDir::homePath();
        // A cancelled dialog returns an empty string, which saveResults() takes as "do not save".
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Ergebnisse speichern"),
                                            QDir(folder).filePath(suggestedName()),
                                            QStringLiteral("Tabellen (*.csv)"));
    }};
}

// The teams' view is built before this body runs, so its slots are connected to the room first. Qt
// calls directly connected slots in the order of connection: on roundEnded the teams' view sizes
// the lines of the best before showVerdict() here runs.
ClassView::ClassView(Elements& ui, ClassRoom& room, AnswerBoard& board, TimeBar& bar, CuePlayer& cues,
                     ClassFileDialogs dialogs)
    : ui_(ui), room_(room), board_(board), bar_(bar), cues_(cues), dialogs_(std::move(dialogs)),
      teams_(std::make_unique<ClassTeamsView>(ui, room))
{
    connect(&room_, &ClassRoom::playersChanged, this, &ClassView::showPlayers);
    connect(&room_, &ClassRoom::roundStarted, this, &ClassView::showRound);
    connect(&room_, &ClassRoom::ticked, this, &ClassView::showTick);
    connect(&room_, &ClassRoom::answeredCountChanged, this, &ClassView::showAnswered);
    connect(&room_, &ClassRoom::pausedChanged, this, &ClassView::showPaused);
    connect(&room_, &ClassRoom::roundEnded, this, &ClassView::showVerdict);
    connect(&room_, &ClassRoom::gameEnded, this, &ClassView::showEnd);
    connect(&room_, &ClassRoom::returnsChanged, this, &ClassView::showReturning);
    connect(&room_, &ClassRoom::playersChanged, this, &ClassView::listForRemoval);
    connect(ui_.timers.classClock, &QTimer::timeout, this, &ClassView::clockTick);
    connect(ui_.timers.classCelebration, &QTimer::timeout, this, &ClassView::endCelebration);
    connect(ui_.klass.lesson.order, &QComboBox::currentIndexChanged, this, &ClassView::showOrder);
}

bool ClassView::inClass() const
{
    switch (ui_.screens->beneath()) {
    case Screen::ClassLobby:
    case Screen::ClassQuestion:
    case Screen::ClassVerdict:
    case Screen::ClassBonus:
    case Screen::ClassEnd: return true;
    default: return false;
    }
}

// Narrower than inClass(): the lobby, the joker bonus and the end belong to the class game but are
// not play.
bool ClassView::playing() const
{
    const Screen s = ui_.screens->beneath();
    return s == Screen::ClassQuestion || s == Screen::ClassVerdict;
}

void ClassView::open(std::unique_ptr<QuestionSource> source)
{
    // Refusing a second opening comes before keepBoard(), which would otherwise save the class
    // game's own texts and colours as those to restore. A refused source is destroyed on return.
    if (room_.isOpen() || ui_.screens->current() != Screen::NewGame || !source)
        return;
    keepBoard();
    // -1 means no number told yet, so showPlayers() below stays silent and the announcement at the
    // end gives the 0 itself.
    shownCount_ = -1;
    // Kept beyond this call because start() may draw from it again.
    source_ = std::move(source);
    const bool opened = room_.open(*source_);
    teams_->reset();
    showLessonChoices();
    // A set plays its own questions unless the teacher asks for Kolibrix's to fill it.
    drawn_ = lessonChoice();
    // If the room refuses the choice, drawn_ must not claim it. With the filled lesson of 20 noted
    // instead, start() sees a difference for any other choice and asks the room again.
    if (opened && !source_->ownQuestions().empty() && !room_.chooseLesson(*source_, drawn_))
        drawn_ = {LessonChoice::Order::FilledByKolibrix, 20};
    ClassScreen& k = ui_.klass;
    k.qrCode->setText(room_.address());
    // A room that did not open still shows the lobby, with the reason in place of the address.
    k.address->setCaption(opened ? room_.address()
                                  : QStringLiteral("Der Raum lässt sich nicht öffnen: kein Port ab %1 ist frei.")
                                        .arg(ClassRoom::DefaultPort));
    k.code->setCaption(opened ? QStringLiteral("Raumcode: %1").arg(room_.roomCode()) : QString());
    k.message->setCaption(QString());
    showPlayers();
    ui_.screens->show(Screen::ClassLobby);
    ui_.window->setFocus(); // the hidden name box gives up the keys
    ui_.notice->announce(opened ? QStringLiteral("Klassenquiz. Adresse: %1. Raumcode: %2. 0 Mitspieler.")
                                      .arg(room_.address(), room_.roomCode())
                                : k.address->caption());
}

// The names as typed, in the order they joined; a phone that lost its connection keeps its seat.
void ClassView::showPlayers()
{
    QListWidget* list = ui_.klass.players;
    const QListWidgetItem* chosen = list->currentItem();
    // The choice is remembered by the player's id, since clear() deletes the items and rows may
    // shift. If that player has left, no row is chosen again.
    const int chosenId = chosen ? chosen->data(Qt::UserRole).toInt() : -1;
    list->clear();
    const std::vector<RoomPlayer> players = room_.players();
    for (const RoomPlayer& p : players) {
        // Team first, then own time: " · Team Rot · Mehr Zeit 2×". Either part is empty when it
        // does not apply.
        QString described = teams_->suffixOf(p);
        described += p.ownTime != ClassRules::NormalTime ? QStringLiteral(" · ") + ClassWords::ownTime(p.ownTime) : QString();
        const QString after = p.connected ? QString() : QStringLiteral(" (nicht verbunden)");
        QListWidgetItem* item = NameItems::add(list, {QString(), p.name, after, described});
        item->setData(Qt::UserRole, p.id);
        item->setIcon(teams_->iconOf(p));
        if (p.id == chosenId)
            list->setCurrentItem(item);
    }
    const int n = int(players.size());
    ui_.klass.playerCount->setCaption(playersText(n));
    ui_.klass.removeButton->setEnabled(n > 0);
    ui_.klass.lesson.extraTimeButton->setEnabled(n > 0);
    ui_.klass.goButton->setEnabled(n > 0);
    ui_.teams.moveButton->setEnabled(n > 0);
    // Speaks only when the number differs from the last one: from 3 to 4 it says "4 Mitspieler",
    // while a change that leaves 3 players is silent.
    if (shownCount_ >= 0 && n != shownCount_ && ui_.screens->current() == Screen::ClassLobby)
        ui_.notice->announce(playersText(n));
    shownCount_ = n;
}

void ClassView::start()
{
    if (ui_.screens->current() != Screen::ClassLobby)
        return;
    // The rounds drawn when the lobby opened, unless the teacher chose others; a room taken up
    // again after a crash plays the rounds and scoring it had.
    if (source_ && lessonChoice() != drawn_)
        room_.chooseLesson(*source_, lessonChoice());
    // Passed on at each start, because drawn_ records the lesson's choice but not the scoring.
    if (source_)
        room_.setScoring(scoringChoice());
    room_.start();
}

void ClassView::next()
{
    if (ui_.screens->current() == Screen::ClassVerdict)
        room_.next();
}

void ClassView::saveResults()
{
    if (ui_.screens->current() != Screen::ClassEnd)
        return;
    // Calling an empty std::function throws, so an unset dialog counts as cancelled.
    const QString path = dialogs_.resultsPlace ? dialogs_.resultsPlace() : QString();
    if (path.isEmpty())
        return;
    // The players in the order of the room's ranking, which equal points keep ("Richtig zählt").
    const std::vector<RoomPlayer> seated = room_.players();
    std::vector<RoomPlayer> ranked;
    // Ranking ids 7, 3 with seats 3, 7 give the rows 7, 3. An entry whose player is no longer
    // seated gets no row.
    for (const RankEntry& e : room_.ranking())
        for (const RoomPlayer& p : seated)
            if (p.id == e.id)
                ranked.push_back(p);
    QString error;
    // Both tables go into one file, the players' above the teams'.
    const bool saved = ClassResults::save(path, ClassResults::csv(room_.rounds(), ranked)
                                                    + TeamResults::csv(room_.teamRanking(), room_.players()), &error);
    const QString said = saved ? QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path))
                               : QStringLiteral("Nicht gespeichert: %1").arg(error);
    ui_.klass.message->setCaption(said);
    ui_.notice->announce(said);
}

void ClassView::leave()
{
    // During a round or its verdict this does nothing; there the way out leads through the
    // ClassQuit question.
    const Screen s = ui_.screens->current();
    if (s == Screen::ClassLobby || s == Screen::ClassEnd || s == Screen::ClassQuit)
        closeRoom();
}

void ClassView::closeRoom()
{
    // The timers stop before the room closes, so neither clockTick() nor endCelebration() is
    // called by them afterwards.
    ui_.timers.classClock->stop();
    ui_.timers.classCelebration->stop();
    celebrating_ = false;
    ui_.klass.lesson.endRoundButton->hide();
    pausedToAsk_ = false;
    shownCount_ = -1; // the players go with the room, without a word of their number
    room_.close();    // every phone is told, the port closes
    restoreBoard();
    ui_.screens->close(Screen::ClassQuit);
    ui_.screens->show(Screen::Welcome);
    ui_.window->setFocus();
}

// The class game borrows the game's board; the menu's next game finds it as it was.
void ClassView::keepBoard()
{
    const PlayScreen& p = ui_.play;
    // restoreBoard() relies on this order: question, category, round and points at 0 to 3, then
    // answers A to D at 4 to 7.
    keptTexts_ = {p.questionText->caption(), p.categoryName->caption(), p.roundNumber->caption(), p.pointsToWin->caption()};
    for (Label* field : p.answerFields)
        keptTexts_ << field->caption();
    // Read across a room, the figures in the panels' orange: the single game's dark orange is too
    // faint on black from the back.
    keptColours_ = {p.categoryName->foreColor(), p.pointsToWin->foreColor()};
    p.categoryName->setForeColor(Colours::Orange);
    p.pointsToWin->setForeColor(Colours::Orange);
}

void ClassView::restoreBoard()
{
    board_.hold(false);
    board_.resetFields();
    bar_.reset();
    PlayScreen& p = ui_.play;
    for (Label* field : p.answerFields)
        field->setForeColor(Colours::Text);
    // Two colours are there only after keepBoard(). They are cleared once used, so a repeated call
    // leaves the colours alone.
    if (keptColours_.size() == 2) {
        p.categoryName->setForeColor(keptColours_[0]);
        p.pointsToWin->setForeColor(keptColours_[1]);
    }
    keptColours_.clear();
    // Four labels and four answers make eight; with any other number the indices below would not
    // fit.
    if (keptTexts_.size() != 8)
        return;
    const std::array<Label*, 4> labels{p.questionText, p.categoryName, p.roundNumber, p.pointsToWin};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setCaption(keptTexts_[qsizetype(i)]);
    // Answer C, at i = 2, takes text 6.
    for (std::size_t i = 0; i < 4; ++i)
        p.answerFields[i]->setCaption(keptTexts_[qsizetype(i) + 4]);
}
