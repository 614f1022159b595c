#pragma once
// The parts the panels built in code are made of, in the look of the panels of the layout table:
// Arial, labels in the layout's colours, picture buttons, lists on black with an orange edge.
#include "image.h"
#include "label.h"
#include <QFont>
#include <QRectF>
#include <cstdint>

namespace PanelParts {

// The colours of the panels: headings orange, figures yellow, texts white, notes pink, on black.
constexpr std::uint32_t Orange = 0x000080FF, Yellow = 0x0000FFFF, Pink = 0x008080FF, White = 0x00FFFFFF,
                        Grey = 0x00C0C0C0;

QFont arial(double points, bool bold = false, bool underlined = false);

template <class T> T* place(T* e, const char* name, const QRectF& twips, bool shown = true)
{
    e->setObjectName(QString::fromLatin1(name));
    e->setMouseTracking(true);
    e->placeTwips(twips.left(), twips.top(), twips.width(), twips.height());
    e->setVisible(shown);
    return e;
}

Label* label(QWidget* parent, const char* name, const QRectF& twips, std::uint32_t colour, const QFont& font,
             const QString& text, Qt::Alignment align = Qt::AlignLeft);
// A label that shows a player's text (from a file, a folder or a phone): as written, never an
// access key.
Label* plainLabel(QWidget* parent, const char* name, const QRectF& twips, std::uint32_t colour, const QFont& font,
                  const QString& designText, Qt::Alignment align = Qt::AlignLeft);
Image* button(QWidget* parent, const char* name, const QRectF& twips, Picture picture);
// Gives the widget its style sheet when it is first shown: parsing a sheet and polishing the
// widget with it cost more than making the widget, and most lists sit on panels a player may
// never open.
void styleWhenShown(QWidget* widget, const QString& sheet);
// The style sheet of a choice box and of a list: yellow or white on black, an orange edge.
QString choiceStyle();
QString listStyle(const char* widget);

} // namespace PanelParts
