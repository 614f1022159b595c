#include "elementaccessible.h"
#include "artbuttons.h"
#include "barchart.h"
#include "countbar.h"
#include "frame.h"
#include "image.h"
#include "label.h"
#include "line.h"
#include "notice.h"
#include "photo.h"
#include "picturebox.h"
#include "qrcode.h"
#include "reviewdetails.h"
#include "reviewlist.h"
#include "reviewrow.h"
#include "roundtable.h"
#include <QHash>

namespace {

// A round of the look back belongs to its list, not to the scrolling area that holds it.
class ReviewRowAccessible : public QAccessibleWidget {
public:
    explicit ReviewRowAccessible(ReviewRow* row) : QAccessibleWidget(row, QAccessible::ListItem) {}
    QAccessibleInterface* parent() const override
    {
        for (QObject* o = object()->parent(); o; o = o->parent())
            if (qobject_cast<ReviewList*>(o))
                return QAccessible::queryAccessibleInterface(o);
        return QAccessibleWidget::parent();
    }
    // A class game's round says whether it is ticked for the set to repeat.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const std::optional<bool> picked = static_cast<ReviewRow*>(widget())->picked()) {
            s.checkable = true;
            s.checked = *picked;
        }
        return s;
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* element = qobject_cast<Element*>(object))
        return new ElementAccessible(element);
    // A line of the look back reads as one item of its list: its name says the whole round.
    if (auto* row = qobject_cast<ReviewRow*>(object))
        return new ReviewRowAccessible(row);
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
    if (int(picture) >= int(Picture::Titel1) && int(picture) <= int(Picture::Titel8))
        return QStringLiteral("Kolibrix");
    // A category's picture says what its round asks about.
    if (int(picture) >= int(Picture::Category1) && int(picture) <= int(Picture::Category20))
        return RoundTable::category(int(picture) - int(Picture::Category1) + 1);
    return Art::buttonWord(picture);
}

QHash<const QWidget*, ElementAccessible::Reading>& readings()
{
    static QHash<const QWidget*, ElementAccessible::Reading> byWindow;
    return byWindow;
}

}

ElementAccessible::ElementAccessible(Element* element) : QAccessibleWidget(element) {}

QAccessible::Role ElementAccessible::role() const
{
    const QObject* o = object();
    if (qobject_cast<const Notice*>(o))
        return QAccessible::Notification;
    if (qobject_cast<const Label*>(o)) {
        // An underlined text that takes clicks is a link; the answers are buttons.
        if (!element()->takesClicks())
            return QAccessible::StaticText;
        return element()->font().underline() ? QAccessible::Link : QAccessible::Button;
    }
    if (qobject_cast<const Image*>(o))
        return element()->takesClicks() ? QAccessible::Button : QAccessible::Graphic;
    if (qobject_cast<const PictureBox*>(o) || qobject_cast<const QrCode*>(o) || qobject_cast<const Photo*>(o))
        return QAccessible::Graphic;
    if (qobject_cast<const CountBar*>(o))
        return QAccessible::StaticText; // its name says how many chose the answer
    if (qobject_cast<const Line*>(o))
        return QAccessible::Separator;
    if (qobject_cast<const ReviewList*>(o))
        return QAccessible::List;
    if (qobject_cast<const BarChart*>(o))
        return QAccessible::Chart; // its name is its title, its description every bar
    if (qobject_cast<const ReviewDetails*>(o))
        return QAccessible::StaticText;
    return QAccessible::Pane;
}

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
    if (t == QAccessible::Name && holdsReading()) {
        const QString screenName = readings().value(widget()->window()).nameOf(widget());
        if (!screenName.isEmpty())
            return screenName;
    }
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
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

void ElementAccessible::readInOrder(QWidget* window, Reading reading)
{
    readings().insert(window, std::move(reading));
    QObject::connect(window, &QObject::destroyed, [window] { readings().remove(window); });
}

bool ElementAccessible::holdsReading() const
{
    return qobject_cast<const Frame*>(object()) && readings().contains(widget()->window());
}

// The parts of the reading that lie in this panel, each as the child of the panel that holds it.
// Any other element (the look back's list) reads the parts it shows.
QList<QWidget*> ElementAccessible::readChildren() const
{
    QList<QWidget*> children;
    // The look back's list reads the rounds it shows, wherever its scrolling keeps them.
    if (const auto* list = qobject_cast<const ReviewList*>(object())) {
        for (int i = 0; i < list->rowsShown(); ++i)
            children << list->row(i);
        return children;
    }
    if (!holdsReading()) {
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisibleTo(widget()))
                children << child;
        return children;
    }
    for (QWidget* part : readings().value(widget()->window()).order()) {
        QWidget* child = part;
        while (child && child->parentWidget() != widget())
            child = child->parentWidget();
        if (child && !children.contains(child))
            children << child;
    }
    return children;
}

int ElementAccessible::childCount() const { return int(readChildren().size()); }

QAccessibleInterface* ElementAccessible::child(int index) const
{
    const QList<QWidget*> children = readChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int ElementAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(readChildren().indexOf(child->object())) : -1;
}
