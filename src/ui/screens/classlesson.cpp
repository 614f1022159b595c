// The lesson's choices in the lobby: the rounds (a set's own questions, all or the first n, in
// its order or shuffled, or the round table filled with Kolibrix's; Kolibrix's own in 5, 10 or
// 20 rounds), how points are won, and Mehr Zeit for a chosen player; and the teacher's Enter
// that ends a round without a clock.
#include "classview.h"
#include "classwords.h"
#include "screenstate.h"

// A set offers its own questions, all of them at first, in its order; Kolibrix's own 20 rounds.
void ClassView::showLessonChoices()
{
    LessonParts& l = ui_.klass.lesson;
    const int most = source_ ? LessonRounds::mostRounds(*source_) : 0;
    const bool set = most > 0;
    l.setRounds->setRange(1, std::max(1, most));
    l.setRounds->setValue(std::max(1, most));
    l.setRounds->setSuffix(QStringLiteral(" von %1").arg(most));
    l.order->setCurrentIndex(0);
    l.bankRounds->setCurrentIndex(2);
    l.scoring->setCurrentIndex(0);
    l.setRounds->setVisible(set);
    l.order->setVisible(set);
    l.bankRounds->setVisible(!set);
    l.roundsPrompt->setBuddy(set ? static_cast<QWidget*>(l.setRounds) : l.bankRounds);
    l.scoring->show();
    l.keptRounds->hide();
    l.keptScoring->hide();
    showOrder();
}

// A room taken up again plays the rounds it drew and scores as it did: its lobby says so in
// place of boxes that would choose nothing.
void ClassView::showKeptChoices()
{
    LessonParts& l = ui_.klass.lesson;
    for (QWidget* box : std::initializer_list<QWidget*>{l.setRounds, l.bankRounds, l.order, l.scoring})
        box->hide();
    l.keptRounds->setCaption(QString::number(room_.rounds().size()));
    l.keptScoring->setCaption(ClassWords::scoring(room_.scoring()));
    l.keptRounds->show();
    l.keptScoring->show();
}

// Filled by Kolibrix, a set plays the round table's twenty rounds: no number to choose.
void ClassView::showOrder()
{
    LessonParts& l = ui_.klass.lesson;
    l.setRounds->setEnabled(l.order->currentIndex() != int(LessonChoice::Order::FilledByKolibrix));
}

LessonChoice ClassView::lessonChoice() const
{
    const LessonParts& l = ui_.klass.lesson;
    if (l.setRounds->isHidden())
        return {LessonChoice::Order::AsInSet, l.bankRounds->currentText().toInt()};
    const auto order = LessonChoice::Order(std::clamp(l.order->currentIndex(), 0, 2));
    return {order, order == LessonChoice::Order::FilledByKolibrix ? 20 : l.setRounds->value()};
}

ClassRules::Scoring ClassView::scoringChoice() const
{
    return ClassRules::Scoring(std::clamp(ui_.klass.lesson.scoring->currentIndex(), 0, 2));
}

// The chosen player's time: the class's, 1,5 times, twice, and round again.
void ClassView::giveMoreTime()
{
    const QListWidgetItem* chosen = ui_.klass.players->currentItem();
    if (!chosen || ui_.screens->current() != Screen::ClassLobby)
        return;
    const int id = chosen->data(Qt::UserRole).toInt();
    for (const RoomPlayer& p : room_.players()) {
        if (p.id != id)
            continue;
        const int next = p.ownTime == ClassRules::NormalTime  ? ClassRules::HalfAgainTime
                         : p.ownTime == ClassRules::HalfAgainTime ? ClassRules::DoubleTime
                                                                   : ClassRules::NormalTime;
        if (room_.setOwnTime(id, next))
            ui_.notice->announce(QStringLiteral("%1: %2").arg(p.name, ClassWords::ownTime(next)));
        return;
    }
}

void ClassView::endRoundNow()
{
    if (ui_.screens->current() == Screen::ClassQuestion)
        room_.endRoundNow();
}
