#pragma once
// The players' names in a list (the lobby, the ranking): each item keeps its whole line as its
// text, for the screen reader and the keys, and its NameLine beside; the list shows the line
// fitted to the item's width, the name cut with "…" and set apart from the words around it (a list
// that breaks its lines gives the name one line at most and breaks the rest below it).
#include "nameline.h"
#include <QStyledItemDelegate>

class QListWidget;
class QListWidgetItem;

class NameItems : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Shows the names of this list fitted to it.
    static void install(QListWidget* list);
    // An item of the list with this line.
    static QListWidgetItem* add(QListWidget* list, const NameLine& line);
    // The line as the list draws it in `item` now.
    static QString drawnText(const QListWidget* list, const QListWidgetItem* item);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
