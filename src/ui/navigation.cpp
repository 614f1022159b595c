#include "navigation.h"
#include "units.h"
#include <QKeyEvent>

namespace {
const QString NamePlaceholder = QStringLiteral("No Name");
constexpr double PanelTop = 1680;

// Keys that produce a character in the name box, Backspace and Enter included.
bool producesCharacter(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return true;
    return !e->text().isEmpty() && e->text() != QStringLiteral("\x7f");
}
}

Navigation::Navigation(Elements& ui, LinkOpener& links) : ui_(ui), links_(links)
{
    ui_.Text8->installEventFilter(this);
}

void Navigation::StartClicked()
{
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
    if (ui_.Text8->text() == NamePlaceholder)
        ui_.Text8->clear();
}

bool Navigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.Text8) {
        if (event->type() == QEvent::MouseButtonPress)
            ClearNamePlaceholder();
        else if (event->type() == QEvent::KeyPress && producesCharacter(static_cast<QKeyEvent*>(event)))
            ClearNamePlaceholder();
    }
    return false;
}
