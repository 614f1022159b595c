/*
 * Carries a typed number from the key press to the guessed signal. prepare() must come first,
 * since it stores the estimate whose unit read() parses with and which guessText() uses for its
 * wording. After a refusal the box stays enabled for another try; an accepted number disables it
 * until the next prepare().
 */
#include "estimateentry.h"
#include "colours.h"
#include "notice.h"
#include <QKeyEvent>

const QString EstimateEntry::HowTo = QStringLiteral("Zahl eingeben, dann Enter.");

EstimateEntry::EstimateEntry(EstimateScreen& parts, Notice& notice) : parts_(parts), notice_(notice)
{
    parts_.box->installEventFilter(this);
}

// Enter reads the box and is taken there: passed on, it would also press what the verdict
// shows next ("Weiter" in Üben).
bool EstimateEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parts_.box || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    read();
    return true;
}

void EstimateEntry::prepare(const Estimate& estimate)
{
    estimate_ = estimate;
    parts_.box->clear();
    parts_.box->setEnabled(true);
    parts_.unit->setCaption(estimate.unit);
    parts_.note->setCaption(HowTo);
    // Without a unit the " in " goes too, so the name a screen reader gets is just "Deine
    // Schätzung".
    const QString in = estimate.unit.isEmpty() ? QString() : QStringLiteral(" in ") + estimate.unit;
    parts_.box->setAccessibleName(QStringLiteral("Deine Schätzung%1").arg(in));
    parts_.box->setAccessibleDescription(HowTo);
}

void EstimateEntry::focus() { parts_.box->setFocus(Qt::OtherFocusReason); }

QString EstimateEntry::guessText(double guess) const { return QStringLiteral("Geschätzt: ") + estimate_.shown(guess); }

void EstimateEntry::read()
{
    if (!parts_.box->isVisible())
        return;
    const std::variant<double, QString> number = EstimateNumber::read(parts_.box->text(), estimate_.unit);
    if (const QString* refused = std::get_if<QString>(&number)) {
        parts_.note->setCaption(*refused);
        notice_.announce(*refused);
        return;
    }
    // Disabled before the signal: a directly connected slot may call prepare() for the next
    // question, and disabling afterwards would lock the box it has just opened.
    parts_.box->setEnabled(false);
    emit guessed(std::get<double>(number));
}
