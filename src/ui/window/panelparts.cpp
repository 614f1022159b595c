/*
 * Makes the labels, picture buttons and style sheets that panels built in code share. The element
 * makers go through place(), which names, positions and shows the new element before its text or
 * picture is set. Style sheets are plain strings; styleWhenShown() holds one back in an event
 * filter owned by the widget until the first show event, then applies it once.
 */
#include "panelparts.h"
#include "choicearrow.h"
#include <QComboBox>
#include "units.h"
#include <QEvent>

namespace PanelParts {

// Takes fractional sizes such as 9.75, hence setPointSizeF; the size must be above zero.
QFont arial(double points, bool bold, bool underlined)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setBold(bold);
    f.setUnderline(underlined);
    return f;
}

Label* label(QWidget* parent, const char* name, const QRectF& twips, std::uint32_t colour, const QFont& font,
             const QString& text, Qt::Alignment align)
{
    auto* l = place(new Label(parent), name, twips);
    // The colour number holds red in its lowest byte: Orange, 0x000080FF, is red FF, green 80,
    // blue 00, the #ff8000 of the style sheets.
    l->setForeColor(bgrColor(colour));
    l->setAlignment(align);
    l->setCaption(text);
    l->setDesignFont(font, text);
    return l;
}

Label* plainLabel(QWidget* parent, const char* name, const QRectF& twips, std::uint32_t colour, const QFont& font,
                  const QString& designText, Qt::Alignment align)
{
    Label* l = label(parent, name, twips, colour, font, designText, align);
    l->setShowsAccessKeys(false);
    return l;
}

// The button comes out visible; a caller that wants it hidden must hide it afterwards.
Image* button(QWidget* parent, const char* name, const QRectF& twips, Picture picture)
{
    auto* b = place(new Image(parent), name, twips);
    b->setPicture(picture);
    return b;
}

namespace {
class StyleOnShow : public QObject {
public:
    // As the widget's child, the filter is deleted with it even if the widget is never shown.
    StyleOnShow(QWidget* widget, const QString& sheet) : QObject(widget), sheet_(sheet) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // Removed before the sheet is set, so a later show doesn't apply it again.
            watched->removeEventFilter(this);
            static_cast<QWidget*>(watched)->setStyleSheet(sheet_);
            // Deferred, because the filter is still running its own eventFilter here.
            deleteLater();
        }
        // The show event still has to reach the widget.
        return false;
    }

private:
    QString sheet_;
};
} // namespace

// A choice box gets the game's own arrow, which grows with it (choiceStyle leaves room for it).
void styleWhenShown(QWidget* widget, const QString& sheet)
{
    // Call this before the widget is shown; the sheet then replaces one set on it earlier.
    new StyleOnShow(widget, sheet);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        ChoiceArrow::give(box);
}

QString choiceStyle()
{
    return QStringLiteral(
        "QComboBox { background: #000080; color: #ffffff; border: 1px solid #ff8000; padding: 0px 4px; }"
        "QComboBox QAbstractItemView { background: #000000; color: #ffffff; selection-background-color: #ff8000;"
        " selection-color: #000000; }"
        // The drop-down part as wide as the box is high, left to the game's own arrow (ChoiceArrow).
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 1.6em; border: none; }"
        // The keyboard's focus in the game's yellow, as on every button.
        "QComboBox:focus { border: 3px solid #ffff00; }");
}

// The given class name, such as "QListWidget", becomes the selector of the first three rules.
QString listStyle(const char* widget)
{
    const QString w = QString::fromLatin1(widget);
    return w + QStringLiteral(" { background: #000000; color: #ffff00; border: 1px solid #ff8000; }") + w
        + QStringLiteral(":focus { border: 3px solid #ffff00; }") + w
        + QStringLiteral("::item:selected { background: #ff8000; color: #000000; }"
                         "QScrollBar:vertical { background: #202020; width: 10px; }"
                         "QScrollBar::handle:vertical { background: #ff8000; min-height: 16px; border-radius: 4px; }"
                         "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }");
}

} // namespace PanelParts
