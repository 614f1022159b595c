/*
 * Tells assistive tools what each element is, what it is called and whether it can be pressed.
 * Once installed, the factory is asked by Qt for an interface and answers by the object's type.
 * Role, actions and pressing all rest on whether something is connected to the element's click
 * signal, so the same picture is a button or a graphic depending on its wiring. Names come from
 * the label's text or the picture's word.
 */
#include "elementaccessible.h"
#include "artbuttons.h"
#include "frame.h"
#include "image.h"
#include "label.h"
#include "line.h"
#include "picturebox.h"
#include "reviewdetails.h"
#include "reviewlist.h"
#include "reviewrow.h"

namespace {

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* element = qobject_cast<Element*>(object))
        return new ElementAccessible(element);
    // A line of the look back reads as one item of its list: its name says the whole round.
    if (auto* row = qobject_cast<ReviewRow*>(object))
        return new QAccessibleWidget(row, QAccessible::ListItem);
    // Null leaves the object to Qt's other factories and its built-in widgets, so check boxes and
    // line edits keep their usual interface.
    return nullptr;
}

// The pictures that say something: the buttons their word, the verdicts theirs.
QString spokenPicture(Picture picture)
{
    switch (picture) {
    case Picture::Richtig: return QStringLiteral("Richtig");
    case Picture::Falsch: return QStringLiteral("Falsch");
    case Picture::TickMark: return QStringLiteral("richtige Antwort");
    case Picture::CrossMark: return QStringLiteral("falsche Antwort");
    case Picture::Rosette: return QStringLiteral("Gewonnen");
    default: break;
    }
    // The range test needs the title pictures to stay consecutive in the enum, from first to last.
    if (int(picture) >= int(Picture::Titel1) && int(picture) <= int(Picture::Titel8))
        return QStringLiteral("Kolibrix");
    return Art::buttonWord(picture);
}

}

ElementAccessible::ElementAccessible(Element* element) : QAccessibleWidget(element) {}

QAccessible::Role ElementAccessible::role() const
{
    const QObject* o = object();
    if (qobject_cast<const Label*>(o)) {
        // An underlined text that takes clicks is a link; the answers are buttons.
        if (!element()->takesClicks())
            return QAccessible::StaticText;
        return element()->font().underline() ? QAccessible::Link : QAccessible::Button;
    }
    if (qobject_cast<const Image*>(o))
        return element()->takesClicks() ? QAccessible::Button : QAccessible::Graphic;
    if (qobject_cast<const PictureBox*>(o))
        return QAccessible::Graphic;
    if (qobject_cast<const Line*>(o))
        return QAccessible::Separator;
    if (qobject_cast<const ReviewList*>(o))
        return QAccessible::List;
    if (qobject_cast<const ReviewDetails*>(o))
        return QAccessible::StaticText;
    return QAccessible::Pane;
}

// A lead of "Punkte:" and a text of "60" give "Punkte: 60"; without a lead no blank is put in
// front. Anything but a label or an image has no name of its own.
QString ElementAccessible::spokenName() const
{
    if (const auto* label = qobject_cast<const Label*>(object())) {
        const QString lead = label->spokenLead();
        return lead.isEmpty() ? label->shownText() : lead + QLatin1Char(' ') + label->shownText();
    }
    if (const auto* image = qobject_cast<const Image*>(object()))
        return spokenPicture(image->picture());
    return {};
}

QString ElementAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget itself wins; the derived one only fills the gap.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return spokenName();
    return QAccessibleWidget::text(t);
}

QStringList ElementAccessible::actionNames() const
{
    if (element()->takesClicks())
        return {pressAction()};
    return {};
}

// Pressed as a click would press it: only while it is shown and takes clicks.
void ElementAccessible::doAction(const QString& action)
{
    if (action == pressAction() && element()->takesClicks() && element()->isVisible() && element()->isEnabled())
        element()->click();
}

void ElementAccessible::install()
{
    // The comma expression installs the factory while the static is initialised, so later calls do
    // nothing.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}
