/*
 * Draws a wrapped text in a given colour, on a filled ground if opaque, and reports changes of its
 * spoken text to a screen reader. Setters store a value and ask for a repaint; those for caption,
 * lead and colours do nothing when the value is unchanged, so repeated calls cost no repaint and
 * no announcement.
 */
#include "label.h"
#include <QAccessible>
#include <QPainter>

Label::Label(QWidget* parent) : Element(parent) {}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    spokenTextChanged();
}

void Label::setSpokenLead(const QString& lead)
{
    if (lead == spokenLead_)
        return;
    // No repaint is needed, as paintEvent draws the caption alone.
    spokenLead_ = lead;
    spokenTextChanged();
}

// A screen reader follows the texts: the question, the answers, the points as they run down.
void Label::spokenTextChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Label::setForeColor(const QColor& c)
{
    if (c == fore_)
        return;
    fore_ = c;
    update();
}

void Label::setBackColor(const QColor& c)
{
    if (c == back_)
        return;
    back_ = c;
    update();
}

void Label::setOpaque(bool opaque)
{
    opaque_ = opaque;
    update();
}

void Label::setAlignment(Qt::Alignment a)
{
    align_ = a;
    update();
}

void Label::setShowsAccessKeys(bool on)
{
    accessKeys_ = on;
    update();
}

int Label::textFlags() const
{
    return int(align_) | Qt::AlignTop | Qt::TextWordWrap | (accessKeys_ ? Qt::TextShowMnemonic : 0);
}

QString Label::shownText() const
{
    if (!accessKeys_)
        return caption_;
    QString shown;
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        // An ampersand is dropped and the character after it kept: "&Ja" gives "Ja" and "A&&B"
        // gives "A&B". One at the very end has nothing to mark and stays.
        if (caption_[i] == u'&' && i + 1 < caption_.size())
            ++i;
        shown += caption_[i];
    }
    return shown;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (opaque_)
        p.fillRect(rect(), back_);
    p.setPen(fore_);
    p.setFont(font());
    p.drawText(rect(), textFlags(), caption_);
}
