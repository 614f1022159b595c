// The Klassenquiz's rounds on the game's board: the question with its clock, how many have
// answered, the pause, "Klassenquiz beenden?", and the verdict.
#include "classview.h"
#include "classestimates.h"
#include "colours.h"
#include "loadquestion.h"
#include "screenstate.h"
#include "tenths.h"

void ClassView::clockTick() { room_.tick(); }

void ClassView::showRound(int round, const ClassQuestion& question)
{
    PlayScreen& p = ui_.play;
    board_.hold(false);
    board_.resetFields();
    for (Label* field : p.answerFields)
        field->setForeColor(Colours::Text);
    board_.applyLayout(question.layout);
    // Only the phones answer: the board's fields take no click, the pointer lights none of them.
    board_.disableFields();
    board_.hold(true);
    loadQuestion(p, question.question);
    p.roundNumber->setCaption(QString::number(round));
    p.pointsToWin->setCaption(Tenths::display(room_.pointsToWin()));
    bar_.reset();
    showCountdown(room_.tenthsLeft());
    ui_.klass.lesson.endRoundButton->setVisible(!room_.clockRuns()); // "Ohne Uhr": the teacher ends it
    ui_.screens->show(Screen::ClassQuestion);
    ui_.window->setFocus();
    ui_.timers.classClock->start();
    QStringList words{QStringLiteral("Runde %1, %2: %3").arg(round).arg(question.question.category, question.question.text)};
    if (question.question.kind == QuestionKind::Estimate)
        words << QStringLiteral("Schätzfrage: Die Zahl wird auf dem Telefon eingegeben.");
    else // a Wahr/Falsch question has two answers, on the top places
        for (int slot = 0; slot < 4; ++slot)
            if (const Label* field = board_.fieldAt(slot); field && !field->shownText().isEmpty())
                words << field->spokenLead() + QLatin1Char(' ') + field->shownText();
    ui_.notice->announce(words.join(QLatin1Char(' ')));
}

// The board shows the class's time; a player with Mehr Zeit plays on after it on the phone.
void ClassView::showTick(int tenths)
{
    if (!room_.clockRuns() || tenths > ClassRoom::TimeOutTenths)
        return;
    ui_.play.pointsToWin->setCaption(Tenths::display(room_.pointsToWin()));
    bar_.showTick(tenths);
    showCountdown(room_.tenthsLeft());
    if (TimeBar::changesColourAt(tenths))
        ui_.notice->announce(QStringLiteral("Noch %1 Sekunden").arg((ClassRoom::TimeOutTenths - tenths) / 10));
}

// The whole seconds still to go, as the phones count them: 30 at the start, 1 in the last second.
void ClassView::showCountdown(int tenthsLeft)
{
    ui_.klass.countdown->setCaption(QString::number((std::max(0, tenthsLeft) + 9) / 10));
}

void ClassView::showAnswered(int answered, int of)
{
    const QString verb = answered == 1 ? QStringLiteral("hat") : QStringLiteral("haben");
    ui_.klass.answered->setCaption(QStringLiteral("%1 von %2 %3 geantwortet.").arg(answered).arg(of).arg(verb));
}

void ClassView::togglePause()
{
    if (ui_.screens->current() != Screen::ClassQuestion)
        return;
    if (room_.isPaused())
        room_.resume();
    else
        room_.pause();
}

void ClassView::showPaused(bool paused)
{
    ui_.screens->refresh();
    ui_.notice->announce(paused ? QStringLiteral("Pause") : QStringLiteral("Weiter"));
}

// The question waits while the teacher decides; "Nein" lets its clock go on.
void ClassView::askToQuit()
{
    if (!playing() || ui_.screens->isOpen(Screen::ClassQuit))
        return;
    pausedToAsk_ = room_.phase() == ClassRoom::Phase::Asking && !room_.isPaused();
    if (pausedToAsk_)
        room_.pause();
    ui_.klass.confirmation->moveTwips(240, 2880);
    ui_.screens->show(Screen::ClassQuit);
    ui_.notice->announce(ui_.klass.confirmationText->shownText());
}

void ClassView::keepPlaying()
{
    if (!ui_.screens->isOpen(Screen::ClassQuit))
        return;
    ui_.screens->close(Screen::ClassQuit);
    if (pausedToAsk_)
        room_.resume();
    pausedToAsk_ = false;
}

// "Ja": the bell. The game ends after the rounds played so far, with their end screen; before
// the first verdict there is nothing to keep and the room closes.
void ClassView::quit()
{
    if (!ui_.screens->isOpen(Screen::ClassQuit))
        return;
    ui_.screens->close(Screen::ClassQuit);
    pausedToAsk_ = false;
    if (!room_.endEarly())
        closeRoom();
}

void ClassView::showVerdict(const RoundVerdict& verdict)
{
    ui_.timers.classClock->stop();
    ui_.klass.lesson.endRoundButton->hide();
    board_.hold(false);
    board_.resetFields();
    board_.disableFields();
    board_.showRightAnswer();
    // Dark on the right answer's bright green, which white letters would hardly stand out from.
    ui_.play.answerFields[0]->setForeColor(Qt::black);
    board_.hold(true);
    ui_.klass.question->setCaption(verdict.question.question.text);
    showAnswered(verdict.answered, verdict.of);
    showCounts(verdict);
    showTopFive(verdict);
    ui_.screens->show(Screen::ClassVerdict);
    // Most of the class right: the game's cue for a right answer, else the one for a wrong one.
    const int right = verdict.counts[0];
    playCue(verdict.of > 0 && right * 2 > verdict.of ? Cue::Right : Cue::Wrong);
    QStringList words{QStringLiteral("Richtig ist: %1.").arg(verdict.question.question.answers[0]),
                      QStringLiteral("%1 von %2 richtig.").arg(right).arg(verdict.of)};
    if (const QString closest = ClassEstimates::show(*ui_.estimate.classGuesses, verdict); !closest.isEmpty())
        words << closest;
    if (!verdict.topFive.empty())
        words << QStringLiteral("Vorn: %1 mit %2 Punkten.").arg(verdict.topFive.front().name,
                                                                 Tenths::display(verdict.topFive.front().points));
    ui_.notice->announce(words.join(QLatin1Char(' ')));
}

// Each answer's bar under its field, wherever the round's layout put it.
void ClassView::showCounts(const RoundVerdict& verdict)
{
    // The bars are measured against those who answered, unlike the cue; at least 1, so that a
    // round without answers hands no zero on as the whole.
    const int answered = std::max(1, verdict.answered);
    for (std::size_t a = 0; a < 4; ++a) {
        CountBar* bar = ui_.klass.counts[a];
        const Label* field = ui_.play.answerFields[a];
        // Reads the field's present place, so the layout from showRound must still stand.
        bar->moveTwips(field->twipsLeft(), field->twipsTop() + field->twipsHeight() + 45);
        bar->setCount(verdict.counts[a], answered, a == 0);
    }
}

void ClassView::showTopFive(const RoundVerdict& verdict)
{
    for (std::size_t i = 0; i < ui_.klass.topFive.size(); ++i) {
        NameLabel* line = ui_.klass.topFive[i];
        if (i >= verdict.topFive.size() || i >= teams_->bestShown()) {
            line->clearLine();
            continue;
        }
        const RankEntry& e = verdict.topFive[i];
        line->setLine({QStringLiteral("%1. ").arg(e.place), e.name,
                       QStringLiteral(" – %1 Punkte (+%2)").arg(Tenths::display(e.points), Tenths::display(e.roundPoints))});
    }
}

void ClassView::playCue(const QString& cue)
{
    if (ui_.newGame.soundBox->isChecked())
        cues_.playCue(cue);
}
