/*
 * Keeps each item's full line as its text and swaps in a shortened one only while the item is
 * measured or drawn. add() stores the pieces of the line under two roles of the item, lineOf()
 * puts them together again, and initStyleOption() fits them to the width at hand. Only the style
 * option changes, so the item's own text stays whole.
 */
#include "nameitems.h"
#include <QApplication>
#include <QListWidget>

namespace {

constexpr int LineRole = Qt::UserRole + 40;     // the before, the name and the after
constexpr int DescribedRole = Qt::UserRole + 41; // the words between that may give way

NameLine lineOf(const QModelIndex& index)
{
    const QStringList parts = index.data(LineRole).toStringList();
    // An item not made by add() has no three parts and yields an empty name, which
    // initStyleOption() takes as the sign to leave its text alone.
    return parts.size() == 3 ? NameLine{parts[0], parts[1], parts[2], index.data(DescribedRole).toString()} : NameLine();
}

} // namespace

void NameItems::install(QListWidget* list)
{
    // The view does not take ownership of a delegate; the list as parent deletes it.
    list->setItemDelegate(new NameItems(list));
    list->setTextElideMode(Qt::ElideNone); // the delegate cuts the name, never the points
}

QListWidgetItem* NameItems::add(QListWidget* list, const NameLine& line)
{
    auto* item = new QListWidgetItem(line.whole(), list);
    item->setData(LineRole, QStringList{line.before, line.name, line.after});
    item->setData(DescribedRole, line.described);
    return item;
}

QString NameItems::drawnText(const QListWidget* list, const QListWidgetItem* item)
{
    const auto* delegate = qobject_cast<const NameItems*>(list->itemDelegate());
    if (!delegate)
        return item->text();
    // The option is filled by hand as the view would fill it: font and rectangle must be set
    // before initStyleOption(), which measures with them.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    option.rect = list->visualItemRect(item);
    option.widget = list;
    delegate->initStyleOption(&option, list->indexFromItem(item));
    return option.text;
}

void NameItems::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const NameLine line = lineOf(index);
    if (line.name.isEmpty())
        return;
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    // Asked after the base call, since the style works out the text's share of the item from the
    // features set there.
    const int width = style->subElementRect(QStyle::SE_ItemViewItemText, option, option->widget).width();
    // With no width yet, fitted() would shrink the name to a bare "…", so a wrapping list then
    // gets the name whole.
    if (!(option->features & QStyleOptionViewItem::WrapText))
        option->text = line.fitted(option->fontMetrics, width);
    else if (width > 0) // the name on a line at most, the rest broken into the lines below
        option->text = NameLine{line.before, line.name, QString()}.fitted(option->fontMetrics, width) + line.described + line.after;
    else
        option->text = line.before + NameLine::isolated(line.name) + line.described + line.after;
}
