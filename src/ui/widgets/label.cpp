#include "label.h"
#include "focusmark.h"
#include "stagescale.h"
#include <QAccessible>
#include <QFontMetrics>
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

void Label::setCentredInHeight(bool on)
{
    centredInHeight_ = on;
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

void Label::setDesignFont(const QFont& font, const QString& fitText)
{
    designFont_ = font;
    fitText_ = fitText;
    hasDesignFont_ = true;
    applyDesignFont();
}

void Label::rescale()
{
    Element::rescale();
    if (hasDesignFont_)
        applyDesignFont();
}

// The font at the stage's scale is set at once; measuring whether the text fits waits until the
// label is first shown, as measuring costs most of the window's start and most labels sit on
// panels a player may never open.
void Label::applyDesignFont()
{
    setFont(StageScale::font(designFont_));
    fitPending_ = true;
    if (isVisible())
        fitDesignFont();
}

QFont Label::fittedFont()
{
    if (fitPending_)
        fitDesignFont();
    return font();
}

void Label::showEvent(QShowEvent*)
{
    if (fitPending_)
        fitDesignFont();
}

// The window was laid out with Arial; its stand-in may run a little wider, and glyph widths in
// whole pixels do not grow exactly with the scale. Where the text would wrap onto a line the box
// cuts off, the font gets smaller, a quarter point (at scale 1) at a time, until the text fits.
void Label::fitDesignFont()
{
    fitPending_ = false;
    QFont font = StageScale::font(designFont_);
    const double shownSize = font.pointSizeF();
    const double step = 0.25 * StageScale::factor();
    for (;;) {
        const QFontMetrics metrics(font);
        const QRect needed = metrics.boundingRect(QRect(0, 0, textBox().width(), 100000), textFlags(), fitText_);
        if (needed.height() - metrics.descent() <= height() || font.pointSizeF() <= shownSize * 0.8)
            break;
        font.setPointSizeF(font.pointSizeF() - step);
    }
    setFont(font);
}

// A link's focus mark lies round its place, so the mark never covers a letter.
QMargins Label::outset() const
{
    const int mark = !opaque_ && focusPolicy() != Qt::NoFocus ? focusMarkWidth() : 0;
    return QMargins(mark, mark, mark, mark);
}

QRect Label::textBox() const { return rect().marginsRemoved(outset()); }

int Label::textFlags() const
{
    const int height = centredInHeight_ ? Qt::AlignVCenter : Qt::AlignTop;
    return int(align_) | height | Qt::TextWordWrap | (accessKeys_ ? Qt::TextShowMnemonic : 0);
}

QString Label::shownText() const { return accessKeys_ ? withoutAccessKeys(caption_) : caption_; }

QString Label::withoutAccessKeys(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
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
    p.drawText(textBox(), textFlags(), drawnText());
    // An answer's text fills its box: its frame shows the focus instead.
    if (!opaque_)
        paintFocusMark(p);
}
