/*
 * Paints the picture buttons from one table that ties a Picture to its word, colour and sign.
 * paintButton looks up the row, lays the glass body down with pill and puts the lettering on top,
 * either as a column of letters on a tall button or as a centred group of sign and word. Sizes
 * derive from the button's own, so one row serves any resolution. Artwork::paintAhead may run this
 * on another thread, which works because the table is constant and drawing changes nothing but the
 * painter passed in.
 */
#include "artbuttons.h"
#include "artkit.h"
#include <QPainter>

namespace Art {
namespace {

enum class Sign { None, Play, Check, Back };

struct ButtonLook {
    Picture button;
    // UTF-8 bytes of a literal, so they must go through QString::fromUtf8 to keep umlauts and the
    // ellipsis.
    const char* word;
    QColor colour;
    Sign sign;
};

// The first row also serves paintButton as the look of a picture not listed. A picture should
// stand here once: paintButton keeps the last match, buttonWord the first. A new button also needs
// its case in Artwork::paint, or nothing is painted for it.
const ButtonLook buttonLooks[] = {
    {Picture::ButtonStart, "Start", QColor(40, 180, 60), Sign::Play},
    {Picture::ButtonHighscore, "Highscore", QColor(240, 150, 10), Sign::None},
    {Picture::ButtonNochMal, "Noch mal", QColor(30, 140, 230), Sign::None},
    {Picture::ButtonOK, "OK", QColor(40, 180, 60), Sign::Check},
    {Picture::ButtonRegeln, "Regeln", QColor(40, 110, 220), Sign::None},
    {Picture::ButtonEnde, "Ende", QColor(215, 35, 35), Sign::None},
    {Picture::ButtonInfo, "INFO", QColor(40, 90, 210), Sign::None},
    {Picture::ButtonZurueck, "zurück", QColor(255, 120, 0), Sign::Back},
    {Picture::ButtonRueckblick, "Rückblick", QColor(20, 150, 140), Sign::None},
    {Picture::Joker, "50/50", QColor(140, 50, 200), Sign::None},
    {Picture::ButtonStatistik, "Statistik", QColor(20, 150, 140), Sign::None},
    {Picture::ButtonVerlaufLoeschen, "Verlauf löschen", QColor(215, 35, 35), Sign::None},
    {Picture::ButtonJa, "Ja", QColor(215, 35, 35), Sign::Check},
    {Picture::ButtonNein, "Nein", QColor(40, 180, 60), Sign::None},
    {Picture::ButtonEigeneFragen, "Eigene Fragen", QColor(140, 50, 200), Sign::None},
    {Picture::ButtonImportieren, "Importieren…", QColor(40, 180, 60), Sign::None},
    {Picture::ButtonVorlage, "Vorlage speichern…", QColor(40, 110, 220), Sign::None},
    {Picture::ButtonBearbeiten, "Bearbeiten", QColor(20, 150, 140), Sign::None},
    {Picture::ButtonNeuEinlesen, "Neu einlesen", QColor(240, 150, 10), Sign::None},
    {Picture::ButtonEntfernen, "Entfernen", QColor(215, 35, 35), Sign::None},
    {Picture::ButtonUeben, "Üben", QColor(140, 50, 200), Sign::None},
    {Picture::ButtonWeiter, "Weiter", QColor(40, 180, 60), Sign::Play},
    {Picture::ButtonBeenden, "Beenden", QColor(255, 120, 0), Sign::Back},
    {Picture::ButtonKlassenquiz, "Klassenquiz", QColor(30, 140, 230), Sign::None},
    {Picture::ButtonLosGehts, "Los geht's", QColor(40, 180, 60), Sign::Play},
    {Picture::ButtonErgebnisseSpeichern, "Ergebnisse speichern…", QColor(40, 110, 220), Sign::None},
    {Picture::ButtonAussperren, "Aussperren", QColor(150, 20, 20), Sign::None},
    {Picture::ButtonTeamWechseln, "Team wechseln", QColor(20, 150, 140), Sign::None},
    {Picture::ButtonNeu, "Neu", QColor(40, 180, 60), Sign::None},
    {Picture::ButtonInTabelle, "In Tabelle öffnen", QColor(20, 150, 140), Sign::None},
    {Picture::ButtonSpeichern, "Speichern", QColor(40, 110, 220), Sign::None},
    {Picture::ButtonZeileDazu, "Zeile dazu", QColor(40, 180, 60), Sign::None},
    {Picture::ButtonBildWaehlen, "Bild wählen…", QColor(40, 120, 200), Sign::None},
    {Picture::ButtonZeileWeg, "Zeile weg", QColor(215, 35, 35), Sign::None},
    {Picture::ButtonAlsFragenset, "Als Fragenset speichern", QColor(140, 50, 200), Sign::None},
    {Picture::ButtonMehrZeit, "Mehr Zeit", QColor(20, 150, 140), Sign::None},
};

// The button's body: a rounded glass pill in its colour with a dark edge and a sheen.
void pill(QPainter& p, const QRectF& r, const QColor& colour)
{
    // The shorter side sets the rounding, so tall and wide buttons get the same corners: 200 x 50
    // and 50 x 200 both have a radius of 16.
    const qreal radius = qMin(r.width(), r.height()) * 0.32;
    QPainterPath body;
    body.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(260));
    p.drawPath(body);
    // The face is inset by this much, and what stays uncovered of the darker body is the edge. At
    // 50 high it is 2.25 wide; below about 27 the minimum of 1.2 keeps it visible. The face's
    // radius shrinks by the same amount so that the edge keeps its width round the corners.
    const qreal edge = qMax(1.2, qMin(r.width(), r.height()) * 0.045);
    const QRectF inner = r.adjusted(edge, edge, -edge, -edge);
    QPainterPath face;
    face.addRoundedRect(inner, radius - edge, radius - edge);
    p.setBrush(vertical(inner.top(), inner.bottom(), {{0, colour.lighter(135)}, {0.5, colour}, {1, colour.darker(150)}}));
    p.drawPath(face);
    gloss(p, face, 0.6);
    // A light rim along the lower edge, as if lit from below.
    p.setPen(QPen(QColor(255, 255, 255, 70), edge * 0.7));
    p.setBrush(Qt::NoBrush);
    p.save();
    // The whole outline is stroked, but the clip lets through just the part below the middle. It
    // has to be undone by restore, or the lettering drawn next would lose its upper half.
    p.setClipRect(QRectF(r.left(), inner.center().y(), r.width(), r.height()));
    p.drawPath(face);
    p.restore();
}

// height is that of the lettering or sign to be drawn, not the button's. At 20 the outline is 1
// wide and the shadow falls 1.2 below; the minimums keep both visible on small captions.
Lettering captionStyle(qreal height)
{
    Lettering style;
    style.fill = QColor(255, 255, 255);
    style.outline = QColor(0, 0, 0, 170);
    style.outlineWidth = qMax(0.6, height * 0.05);
    style.shadowOffset = QPointF(0, qMax(0.8, height * 0.06));
    style.shadow = QColor(0, 0, 0, 110);
    return style;
}

// The signs are drawn white in a square box.
void sign(QPainter& p, Sign s, const QRectF& box)
{
    const QPointF c = box.center();
    // With u as half the box, the points below are fractions from the centre, y growing downwards.
    // In a box of 20, u is 10 and the triangle of Play runs from (-5.5, -8) over (8.5, 0) to
    // (-5.5, 8). The signs are closed outlines rather than strokes, so letter can fill, outline
    // and shadow them like text.
    const qreal u = box.width() / 2;
    QPainterPath path;
    switch (s) {
    case Sign::Play:
        path.moveTo(c + QPointF(-u * 0.55, -u * 0.8));
        path.lineTo(c + QPointF(u * 0.85, 0));
        path.lineTo(c + QPointF(-u * 0.55, u * 0.8));
        path.closeSubpath();
        break;
    case Sign::Check:
        path.moveTo(c + QPointF(-u * 0.8, 0));
        path.lineTo(c + QPointF(-u * 0.45, -u * 0.35));
        path.lineTo(c + QPointF(-u * 0.15, -u * 0.05));
        path.lineTo(c + QPointF(u * 0.55, -u * 0.8));
        path.lineTo(c + QPointF(u * 0.9, -u * 0.45));
        path.lineTo(c + QPointF(-u * 0.15, u * 0.65));
        path.closeSubpath();
        break;
    case Sign::Back:
        path.moveTo(c + QPointF(-u * 0.9, 0));
        path.lineTo(c + QPointF(-u * 0.1, -u * 0.75));
        path.lineTo(c + QPointF(-u * 0.1, -u * 0.32));
        path.lineTo(c + QPointF(u * 0.85, -u * 0.32));
        path.lineTo(c + QPointF(u * 0.85, u * 0.32));
        path.lineTo(c + QPointF(-u * 0.1, u * 0.32));
        path.lineTo(c + QPointF(-u * 0.1, u * 0.75));
        path.closeSubpath();
        break;
    case Sign::None:
        return;
    }
    letter(p, path, captionStyle(box.height()));
}

} // namespace

void paintButton(QPainter& p, QSize size, Picture button)
{
    const ButtonLook* look = &buttonLooks[0];
    for (const ButtonLook& l : buttonLooks)
        if (l.button == button)
            look = &l;
    const QRectF r(0, 0, size.width(), size.height());
    pill(p, r, look->colour);
    const QString word = QString::fromUtf8(look->word);

    // This form leaves out the sign and the Joker's golden fill, as it returns before either.
    if (r.height() > r.width() * 1.5) {
        // Lettered top to bottom, one letter under the other.
        const qreal pad = r.width() * 0.22;
        // A space takes a step like a letter. On a 40 x 200 button "Start" has steps of 182.4 / 5
        // = 36.5, and the cell uses 76% of that, 27.7, leaving 12% free above and below. The
        // table's words must not be empty, since their length divides here.
        const qreal step = (r.height() - pad * 2) / word.size();
        for (int i = 0; i < word.size(); ++i) {
            const QRectF cell(r.left() + pad, r.top() + pad + i * step + step * 0.12, r.width() - pad * 2, step * 0.76);
            letter(p, fittedText(word.mid(i, 1), cell), captionStyle(cell.height()));
        }
        return;
    }

    const qreal padX = r.height() * 0.26;
    QRectF textBox = r.adjusted(padX, r.height() * 0.2, -padX, -r.height() * 0.2);
    // A sign needs a button wider than 1.6 times its height; on a narrower one the word gets the
    // room alone.
    const bool withSign = look->sign != Sign::None && r.width() > r.height() * 1.6;
    if (withSign) {
        const qreal side = r.height() * 0.4;
        textBox.setLeft(textBox.left() + side + padX * 0.4);
    }
    // Words share one letter height on buttons of one height; a long word gets smaller to fit.
    // The capitals are centred, whatever hangs below the line.
    const qreal capHeight = qMin(r.height() * (r.height() > 50 ? 0.3 : 0.36), textBox.width() / widthPerCapHeight(word));
    // Up to a height of 50 the capitals take 36% of it, above that 30%: 18 at 50, but 15.3 at 51,
    // and 18 again at 60. The text box's width can only lower this.
    QPainterPath text = capitals(word, capHeight);
    const qreal textWidth = text.boundingRect().width();
    // Sign, gap and word are centred as one group, with the same sign side and gap that were taken
    // off textBox above; change them together. At 200 x 50 a word 60 wide makes a group of 60 + 20
    // + 5.2 = 85.2, so the sign starts at 57.4 and the word at 82.6.
    const qreal groupWidth = textWidth + (withSign ? r.height() * 0.4 + padX * 0.4 : 0);
    const qreal left = r.center().x() - groupWidth / 2;
    // capitals puts the baseline at y = 0, so half a capital's height below the centre leaves the
    // capitals evenly placed.
    text.translate(left + groupWidth - textWidth, r.center().y() + capHeight / 2);
    if (withSign) {
        const qreal side = r.height() * 0.4;
        sign(p, look->sign, QRectF(left, r.center().y() - side / 2, side, side));
    }
    Lettering style = captionStyle(text.boundingRect().height());
    // The gradient spans the text box, which is taller than the letters, so they show its middle
    // shades rather than both end colours.
    if (button == Picture::Joker)
        style.fill = vertical(textBox.top(), textBox.bottom(), {{0, QColor(255, 250, 170)}, {1, QColor(255, 200, 40)}});
    letter(p, text, style);
}

// Unlike paintButton, this has no fallback row: a picture that is not a button gives an empty
// string.
QString buttonWord(Picture picture)
{
    for (const ButtonLook& look : buttonLooks)
        if (look.button == picture)
            return QString::fromUtf8(look.word);
    return {};
}

} // namespace Art
