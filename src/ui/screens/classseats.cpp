// The seats of the Klassenquiz in the window: "Entfernen" asks whom, and whether the name stays
// out ("Aussperren") or may come back as a new player; a pupil on another device is let back
// into their seat by the host's one key ("Anna kommt zurück?", J or N).
#include "classview.h"
#include "screenstate.h"
#include "nameitems.h"
#include <QListWidget>

void ClassView::askWhomToRemove()
{
    const Screen s = ui_.screens->current();
    if ((s != Screen::ClassLobby && s != Screen::ClassVerdict) || room_.players().empty())
        return;
    const QListWidgetItem* chosen = s == Screen::ClassLobby ? ui_.klass.players->currentItem() : nullptr;
    listForRemoval();
    QListWidget* list = ui_.klass.removalList;
    list->setCurrentRow(0);
    for (int row = 0; chosen && row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole) == chosen->data(Qt::UserRole))
            list->setCurrentRow(row);
    ui_.screens->show(Screen::ClassRemove);
    ui_.notice->announce(QStringLiteral("Mitspieler entfernen. %1").arg(ui_.klass.removalHint->shownText()));
}

// The names as the lobby lists them; the one chosen stays chosen while phones come and go.
void ClassView::listForRemoval()
{
    QListWidget* list = ui_.klass.removalList;
    const QListWidgetItem* chosen = list->currentItem();
    const int chosenId = chosen ? chosen->data(Qt::UserRole).toInt() : -1;
    list->clear();
    for (const RoomPlayer& p : room_.players()) {
        QListWidgetItem* item = NameItems::add(list, {QString(), p.name, p.connected ? QString() : QStringLiteral(" (nicht verbunden)")});
        item->setData(Qt::UserRole, p.id);
        if (p.id == chosenId)
            list->setCurrentItem(item);
    }
    const bool any = list->count() > 0;
    ui_.klass.removeOnlyButton->setEnabled(any);
    ui_.klass.banButton->setEnabled(any);
    ui_.klass.verdictRemoveButton->setEnabled(any);
}

void ClassView::removeChosen(ClassRoom::Removal how)
{
    const QListWidgetItem* chosen = ui_.klass.removalList->currentItem();
    if (!chosen || ui_.screens->current() != Screen::ClassRemove)
        return;
    const int id = chosen->data(Qt::UserRole).toInt();
    QString name;
    for (const RoomPlayer& p : room_.players())
        name = p.id == id ? p.name : name;
    room_.removePlayer(id, how);
    closeRemoval();
    // The player is gone: Enter is the screen's own again ("Los geht's", "Weiter").
    ui_.window->setFocus();
    if (ui_.screens->current() == Screen::ClassVerdict)
        showTopFive(room_.lastVerdict());
    ui_.notice->announce(how == ClassRoom::Removal::KeepOut ? QStringLiteral("Ausgesperrt: %1").arg(name)
                                                            : QStringLiteral("Entfernt: %1").arg(name));
}

void ClassView::closeRemoval()
{
    if (ui_.screens->isOpen(Screen::ClassRemove))
        ui_.screens->close(Screen::ClassRemove);
}

void ClassView::showReturning()
{
    const QString name = room_.returningName();
    ui_.klass.returningText->setLine(name.isEmpty() ? NameLine() : NameLine{QString(), name, QStringLiteral(" kommt zurück?")});
    ui_.screens->refresh();
    if (!name.isEmpty() && inClass())
        ui_.notice->announce(QStringLiteral("%1 kommt zurück? J: hereinlassen, N: nicht hereinlassen.").arg(name));
}

void ClassView::letBackIn() { room_.letBackIn(); }

void ClassView::keepOut() { room_.keepWaitingOut(); }
