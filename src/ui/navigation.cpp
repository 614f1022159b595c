/*
 * Opens and closes the menu's panels by showing and hiding elements, passes the two links to the
 * link opener, and empties the name box of its placeholder. The placeholder is handled by an event
 * filter that sees the box's events before the box does, so the text is gone by the time the new
 * input lands.
 */
#include "navigation.h"
#include "units.h"
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {
const QString NamePlaceholder = QStringLiteral("No Name");
constexpr double PanelTop = 1680;

// Keys that produce a character in the name box, Backspace and Enter included. Tab, Escape and
// Delete bring control codes, Shift, the arrows and the function keys no text at all.
bool producesCharacter(const QKeyEvent* e)
{
    // These keys are named because their text, where they have any, is a control character and
    // would fail the print test below.
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return true;
    const QString text = e->text();
    // The test for empty text is needed: all_of is true for an empty range, so Shift alone would
    // otherwise count as a character.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool isLeftPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// A letter composed with a dead key or an input method arrives as committed text, not as a key.
bool commitsText(const QEvent* event)
{
    return event->type() == QEvent::InputMethod
        && !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
}
}

Navigation::Navigation(Elements& ui, LinkOpener& links) : ui_(ui), links_(links)
{
    ui_.Text8->installEventFilter(this);
}

void Navigation::StartClicked()
{
    // The menu's buttons go together with its frame, so none of them can be clicked once the start
    // has been chosen.
    ui_.Frame2->hide();
    ui_.Frame3->show();
    ui_.Image26->hide();
    ui_.Image25->hide();
    ui_.Image23->hide();
    ui_.Image34->hide();
}

void Navigation::RulesClicked()
{
    ui_.Frame5->Move(0, PanelTop);
    ui_.Frame5->show();
}

void Navigation::RulesBackClicked() { ui_.Frame5->hide(); }

void Navigation::HighscoreClicked()
{
    ui_.Frame4->Move(0, PanelTop);
    ui_.Frame4->show();
    // The button stays hidden while its panel is open; HighscoreBackClicked brings it back, so the
    // two must be changed together.
    ui_.Image26->hide();
}

void Navigation::HighscoreBackClicked()
{
    ui_.Frame4->hide();
    ui_.Image26->show();
}

void Navigation::InfoClicked()
{
    ui_.Frame6->Move(0, PanelTop);
    ui_.Frame6->show();
}

void Navigation::InfoBackClicked() { ui_.Frame6->hide(); }

void Navigation::HomepageHovered() { ui_.Label61->setForeColor(bgrColor(Colours::LinkHover)); }

void Navigation::HomepageLeftFor() { ui_.Label61->setForeColor(bgrColor(Colours::LinkNormal)); }

void Navigation::HomepageClicked() { links_.StartURL(Maker::HomepageUrl); }

void Navigation::MailClicked() { links_.StartURL(QStringLiteral("mailto:") + Maker::MailAddress); }

void Navigation::ClearNamePlaceholder()
{
    // Only the exact placeholder is cleared, so later clicks and keys leave a name that has been
    // typed alone.
    if (ui_.Text8->text() == NamePlaceholder)
        ui_.Text8->clear();
}

bool Navigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.Text8) {
        if (isLeftPress(event) || commitsText(event))
            ClearNamePlaceholder();
        else if (event->type() == QEvent::KeyPress && producesCharacter(static_cast<QKeyEvent*>(event)))
            ClearNamePlaceholder();
    }
    // The event is never consumed: the same key or click goes on to the name box, and the first
    // letter typed appears in the emptied field.
    return false;
}
