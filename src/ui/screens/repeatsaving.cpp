#include "repeatsaving.h"
#include "repeatset.h"

RepeatSaving::RepeatSaving(Elements& ui, const SetFolder& folder) : ui_(ui), folder_(folder) {}

void RepeatSaving::offer(const ClassGame& game)
{
    game_ = game;
    ui_.review.savedAsSet->hide();
    ui_.review.saveAsSetButton->show();
}

void RepeatSaving::withdraw()
{
    game_.reset();
    ui_.review.saveAsSetButton->hide();
    ui_.review.savedAsSet->hide();
}

void RepeatSaving::save()
{
    if (!game_)
        return;
    std::vector<RoundRecord> wrong;
    for (const ClassRoundTally& tally : ClassRoundTally::of(*game_))
        if (tally.played > 0 && tally.mostlyWrong())
            wrong.push_back(tally.round);
    if (wrong.empty()) {
        tell(QStringLiteral("Jede Runde hatte mindestens die Hälfte richtig: nichts zum Wiederholen."));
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
    emit this->saved(saved.name);
}

void RepeatSaving::tell(const QString& message)
{
    ui_.review.saveAsSetButton->hide();
    ui_.review.savedAsSet->setCaption(message);
    ui_.review.savedAsSet->show();
    ui_.notice->announce(message);
}
