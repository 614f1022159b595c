#include "navigation.h"
#include "colours.h"
#include "panels.h"
#include "screenstate.h"
#include "units.h"
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {
const QString NamePlaceholder = QStringLiteral("No Name");

// Keys that produce a character in the name box, Backspace and Enter included. Tab, Escape and
// Delete bring control codes, Shift, the arrows and the function keys no text at all.
bool producesCharacter(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return true;
    const QString text = e->text();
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

Navigation::Navigation(Elements& ui, LinkOpener& links)
    : ui_(ui), links_(links), linkColour_(ui.info.homepageLink->foreColor())
{
    ui_.newGame.nameBox->installEventFilter(this);
}

void Navigation::openNewGame()
{
    ui_.screens->show(Screen::NewGame);
    ui_.newGame.nameBox->setFocus(); // the name is typed straight away, Enter is "OK"
}

void Navigation::openRules() { openPanel(ui_.rules.panel, Screen::Rules); }

void Navigation::closeRules() { ui_.screens->close(Screen::Rules); }

void Navigation::openHighscores() { openPanel(ui_.highscore.panel, Screen::Highscore); }

void Navigation::closeHighscores() { ui_.screens->close(Screen::Highscore); }

void Navigation::openInfo() { openPanel(ui_.info.panel, Screen::Info); }

void Navigation::closeInfo() { ui_.screens->close(Screen::Info); }

void Navigation::openPanel(Frame* panel, Screen screen)
{
    panel->moveTwips(0, Panels::Top);
    ui_.screens->show(screen);
}

void Navigation::lightHomepageLink() { ui_.info.homepageLink->setForeColor(bgrColor(Colours::LinkHover)); }

void Navigation::dimHomepageLink() { ui_.info.homepageLink->setForeColor(linkColour_); }

void Navigation::openHomepage() { links_.openUrl(Maker::HomepageUrl); }

void Navigation::writeMail() { links_.openUrl(QStringLiteral("mailto:") + Maker::MailAddress); }

void Navigation::clearNamePlaceholder()
{
    if (ui_.newGame.nameBox->text() == NamePlaceholder)
        ui_.newGame.nameBox->clear();
}

bool Navigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.newGame.nameBox) {
        if (isLeftPress(event) || commitsText(event))
            clearNamePlaceholder();
        else if (event->type() == QEvent::KeyPress && producesCharacter(static_cast<QKeyEvent*>(event)))
            clearNamePlaceholder();
    }
    return false;
}
