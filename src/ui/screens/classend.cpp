// The end of a class game: the joker bonus told as a step of its own, so the class hears why the
// ranking changes; then the first three on the podium with the game's cue for the end, and after
// that short celebration the whole ranking beside it.
#include "classview.h"
#include "classwords.h"
#include "jokerbonuswords.h"
#include "nameitems.h"
#include "screenstate.h"
#include "tenths.h"

namespace {
// "1. Anna – 120,5 Punkte": a place of the ranking as the end shows it.
NameLine rankLine(const RankEntry& e)
{
    return {QStringLiteral("%1. ").arg(e.place), e.name, QStringLiteral(" – %1 Punkte").arg(Tenths::display(e.points))};
}
} // namespace

void ClassView::showEnd(const std::vector<RankEntry>& ranking)
{
    ui_.timers.classClock->stop();
    ui_.klass.lesson.endRoundButton->hide();
    finalRanking_ = ranking;
    if (JokerBonusWords::anyBonus(room_.players()))
        showBonus();
    else
        showPodium();
}

void ClassView::showBonus()
{
    const std::vector<RoomPlayer> players = room_.players();
    ClassScreen& k = ui_.klass;
    k.bonusText->setCaption(JokerBonusWords::lines(players).join(QLatin1Char('\n')));
    k.bonusChange->setCaption(JokerBonusWords::rankingChange(players));
    ui_.screens->show(Screen::ClassBonus);
    ui_.window->setFocus();
    ui_.notice->announce(QStringLiteral("Joker-Bonus. %1. %2").arg(k.bonusText->caption().split(QLatin1Char('\n')).join(QStringLiteral(". ")),
                                                                 k.bonusChange->caption()));
}

void ClassView::showPodium()
{
    if (room_.phase() != ClassRoom::Phase::Over || ui_.screens->current() == Screen::ClassEnd)
        return;
    ClassScreen& k = ui_.klass;
    k.podiumSteps->setEntries(podiumEntries());
    k.ranking->clear();
    for (const RankEntry& e : finalRanking_)
        NameItems::add(k.ranking, rankLine(e));
    k.ranking->setCurrentRow(0);
    const QString early = room_.endedEarly() ? ClassWords::earlyEnd(int(room_.rounds().size())) + QLatin1Char('.') : QString();
    k.message->setCaption(early);
    celebrating_ = true;
    ui_.timers.classCelebration->start();
    ui_.screens->show(Screen::ClassEnd);
    ui_.window->setFocus();
    playCue(Cue::Finish);
    QStringList best;
    for (const PodiumEntry& e : podiumEntries())
        best << QStringLiteral("%1. %2 – %3 Punkte").arg(e.place).arg(e.name, e.points);
    const QString over = QStringLiteral("Das Klassenquiz ist aus. %1.").arg(best.join(QStringLiteral(", ")));
    ui_.notice->announce(early.isEmpty() ? over : early + QLatin1Char(' ') + over);
}

// The first three on the steps: the teams while the room has them, else the players.
std::vector<PodiumEntry> ClassView::podiumEntries() const
{
    std::vector<PodiumEntry> steps;
    if (!room_.teams().empty()) {
        for (const TeamRankEntry& e : room_.teamRanking())
            steps.push_back({e.name, Tenths::display(e.points), e.place});
    } else {
        for (const RankEntry& e : finalRanking_)
            steps.push_back({e.name, Tenths::display(e.points), e.place});
    }
    if (steps.size() > 3)
        steps.resize(3);
    return steps;
}

void ClassView::endCelebration()
{
    ui_.timers.classCelebration->stop();
    if (!celebrating_)
        return;
    celebrating_ = false;
    ui_.screens->refresh();
}
