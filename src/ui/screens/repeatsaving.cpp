/*
 * Keeps the count of ticked rounds, the save button and the message in its place in step with the
 * review list, and hands the ticked rounds to RepeatSet. The copy of the class game taken by
 * offer() decides whether there is anything to count or save; withdraw() drops it. After a message
 * from tell(), the next picksChanged leads back to countPicks(), which offers the button again.
 */
#include "repeatsaving.h"
#include "repeatset.h"

RepeatSaving::RepeatSaving(Elements& ui, const SetFolder& folder) : ui_(ui), folder_(folder)
{
    connect(ui_.review.rounds, &ReviewList::picksChanged, this, &RepeatSaving::countPicks);
}

void RepeatSaving::offer(const ClassGame& game)
{
    game_ = game;
    countPicks();
}

// "2 von 20 Runden angekreuzt (Taste X)"; a changed tick makes a new set to save.
void RepeatSaving::countPicks()
{
    // A single game's list sends picksChanged too, while game_ may still hold the class game
    // before it; picksRounds() is false by then.
    if (!game_ || !ui_.review.rounds->picksRounds())
        return;
    const int rounds = ui_.review.rounds->rowsShown();
    ui_.review.pickedCount->setCaption(QStringLiteral("%1 von %2 %3 angekreuzt (Taste X)")
                                           .arg(ui_.review.rounds->picked().size())
                                           .arg(rounds)
                                           .arg(rounds == 1 ? QStringLiteral("Runde") : QStringLiteral("Runden")));
    ui_.review.pickedCount->show();
    ui_.review.savedAsSet->hide();
    ui_.review.saveAsSetButton->show();
}

void RepeatSaving::withdraw()
{
    game_.reset();
    ui_.review.saveAsSetButton->hide();
    ui_.review.savedAsSet->hide();
    ui_.review.pickedCount->hide();
}

void RepeatSaving::save()
{
    if (!game_)
        return;
    // The list shows the game's rounds, counted, in their order.
    const std::vector<ClassRoundTally> tallies = ClassRoundTally::of(*game_);
    std::vector<RoundRecord> wrong;
    // Picks are row indexes from 0, so they index the tallies directly; one beyond them is
    // skipped.
    for (int index : ui_.review.rounds->picked())
        if (index < int(tallies.size()))
            wrong.push_back(tallies[std::size_t(index)].round);
    if (wrong.empty()) {
        tell(QStringLiteral("Keine Runde angekreuzt: kreuze erst die Runden zum Wiederholen an."));
        return;
    }
    const RepeatSet::Saved saved =
        RepeatSet::save(folder_, RepeatSet::nameFor(game_->questionSet, game_->when), RepeatSet::of(wrong));
    if (saved.name.isEmpty()) {
        tell(QStringLiteral("Nicht gespeichert: %1").arg(saved.fault));
        return;
    }
    tell(QStringLiteral("Gespeichert als „%1“: %2 %3.")
             .arg(saved.name)
             .arg(wrong.size())
             .arg(wrong.size() == 1 ? QStringLiteral("Frage") : QStringLiteral("Fragen")));
    // The local result hides the signal of the same name, hence this->.
    emit this->saved(saved.name);
}

void RepeatSaving::tell(const QString& message)
{
    ui_.review.saveAsSetButton->hide();
    ui_.review.savedAsSet->setCaption(message);
    ui_.review.savedAsSet->show();
    ui_.notice->announce(message);
}
