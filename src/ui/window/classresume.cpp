/*
 * Offers to go on with a class room that the history still keeps. lookForRoom fetches its bytes
 * and a worker thread parses them into record_, or leaves the reason in refusal_; readDone then
 * prepares the question or drops the room. Either outcome waits for the welcome screen before it
 * shows. After that accept reopens the room through the view, while decline stores its judged
 * rounds as a game and clears it.
 */
#include "classresume.h"
#include "classgamerecord.h"
#include "classroom.h"
#include "classview.h"
#include "gamehistory.h"
#include "lanaddress.h"
#include "screenstate.h"
#include <QDateTime>
#include <QThread>
#include <QtDebug>

ClassResume::ClassResume(Elements& ui, GameHistory& history, ClassView& view)
    : ui_(ui), history_(history), view_(view)
{
}

// A read under way is waited for: it is bounded by the record's size.
ClassResume::~ClassResume()
{
    // The worker writes record_ and refusal_ through `this`, so it must have ended before the
    // members are destroyed.
    if (reader_)
        reader_->wait();
}

QString ClassResume::questionsName(const RoomRecord& record)
{
    const QString set = record.questionSet();
    return set.isEmpty() ? QStringLiteral("Kolibrix") : set;
}

void ClassResume::lookForRoom()
{
    // Nothing here sets looking_ back, so later returns to the welcome screen stop at this check
    // and the question is not asked anew.
    if (looking_)
        return;
    looking_ = true;
    const std::optional<QByteArray> kept = history_.classRoom(RoomRecord::MaxBytes);
    if (!kept) {
        emit looked();
        return;
    }
    // Checking a record of megabytes takes its time: never on the window's.
    reader_.reset(QThread::create([this, bytes = *kept] {
        QString why;
        // Empty bytes mean a record beyond the size limit: they are not parsed and get their own
        // refusal text.
        std::optional<RoomRecord> record = bytes.isEmpty() ? std::nullopt : RoomRecord::read(bytes, &why);
        record_ = std::move(record);
        refusal_ = bytes.isEmpty() ? QStringLiteral("Der Klassenraum ist zu groß.") : why;
    }));
    // Connected before the start, so that a quick read is not missed. The slot runs on this
    // object's thread after the worker's function has returned, which is why record_ and refusal_
    // need no lock.
    connect(reader_.get(), &QThread::finished, this, &ClassResume::readDone);
    reader_->start();
}

void ClassResume::readDone()
{
    if (!record_) {
        qWarning().noquote() << QStringLiteral("Der Klassenraum von zuvor lässt sich nicht fortsetzen: %1").arg(refusal_);
        // Cleared at once, or the same unreadable room would be met again at the next start.
        history_.clearClassRoom();
        tellRefusalWhenWelcome();
        return;
    }
    port_ = record_->port;
    ui_.classResume.question->setCaption(QStringLiteral("Klassenquiz fortsetzen? (%1, Runde %2, %3 Mitspieler)")
                                             .arg(questionsName(*record_))
                                             .arg(record_->nextRound())
                                             .arg(record_->seats.size()));
    offerWhenWelcome();
}

// The question waits for the welcome screen: a player who went on meanwhile finds it on coming back.
void ClassResume::offerWhenWelcome()
{
    if (ui_.screens->current() != Screen::Welcome) {
        // Fires once and is made again on each change that leads to another screen, so at most one
        // such connection waits.
        connect(ui_.screens, &ScreenState::changed, this, &ClassResume::offerWhenWelcome, Qt::SingleShotConnection);
        return;
    }
    ui_.screens->show(Screen::ClassResume);
    ui_.notice->announce(ui_.classResume.question->shownText());
    emit looked();
}

// The teacher hears once why the room kept from before is gone, in the welcome text.
void ClassResume::tellRefusalWhenWelcome()
{
    if (ui_.screens->current() != Screen::Welcome) {
        connect(ui_.screens, &ScreenState::changed, this, &ClassResume::tellRefusalWhenWelcome, Qt::SingleShotConnection);
        return;
    }
    ui_.welcome.greeting->setCaption(QStringLiteral("Ein abgebrochenes Klassenquiz ließ sich nicht fortsetzen: %1").arg(refusal_));
    ui_.notice->announce(ui_.welcome.greeting->shownText());
    emit looked();
}

void ClassResume::accept()
{
    if (!record_ || !ui_.screens->isOpen(Screen::ClassResume))
        return;
    ui_.screens->close(Screen::ClassResume);
    // Uses port_ rather than the record's own port, since an earlier failed try may have moved it
    // on. record_ is given up only on success; after a failure the next "Ja" needs it again.
    if (view_.reopen(*record_, port_)) {
        record_.reset();
        return;
    }
    // Taken meanwhile, by another program or another copy of the game: the next free one is offered.
    const int taken = port_;
    // With 8640 taken the search starts at 8641; 0 means that none is free.
    port_ = ClassRoom::freePort(taken + 1);
    const QString said = port_ == 0
        ? QStringLiteral("Port %1 ist belegt, und kein anderer ab %2 ist frei.").arg(taken).arg(ClassRoom::DefaultPort)
        : QStringLiteral("Port %1 ist belegt. Auf Port %2 fortsetzen? Die Handys öffnen dann http://%3:%2/?code=%4")
              .arg(taken).arg(port_).arg(LanAddress::ipv4(), record_->code);
    ui_.classResume.question->setCaption(said);
    // Without a port only "Nein" is left, which still stores the judged rounds.
    ui_.classResume.yesButton->setEnabled(port_ != 0);
    ui_.screens->show(Screen::ClassResume);
    ui_.notice->announce(said);
}

void ClassResume::decline()
{
    if (!record_ || !ui_.screens->isOpen(Screen::ClassResume))
        return;
    // Stored before the room is cleared and record_ reset, as the game is built from it. With no
    // round judged there is no game to keep.
    if (record_->roundsJudged > 0)
        history_.storeClassGame(ClassGameRecord::of(*record_, QDateTime::currentDateTimeUtc()));
    history_.clearClassRoom();
    record_.reset();
    ui_.screens->close(Screen::ClassResume);
    ui_.window->setFocus();
}
