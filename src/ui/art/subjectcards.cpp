/*
 * Picks a card for a category's name and paints such a card. Two tables joined by the Picture
 * value carry the work: one lists the words that lead to a card, the other its colours and the
 * motif painter to call. A new subject needs a row in both, because a card that has words but no
 * look is painted as the neutral one. Names are compared in a folded form without accents, so the
 * word table has to be written in that form too.
 */
#include "subjectcards.h"
#include "artcategories.h"
#include "artmotifs.h"
#include "schoolmotifs.h"
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <array>

namespace Art {
namespace {

// The rows below fill the fields by position, so their order counts. An array row left out would
// not stop the build: it would stay zeroed, with Picture::None as its card and a null painter.
struct SubjectLook {
    Picture card;
    // The background runs from the first colour at the top left to the second at the bottom right;
    // the third draws the outline.
    QColor from, to, edge;
    // Called without a check, so every row must name a painter.
    void (*decorate)(QPainter&, const QRectF& card, const QRectF& box);
};

// The right part of every card holds the category's name in white: the colours stay dark there.
const std::array<SubjectLook, 21> looks = {{
    {Picture::SubjectMathe, QColor(30, 90, 170), QColor(10, 25, 75), QColor(120, 190, 255), Motifs::maths},
    {Picture::SubjectDeutsch, QColor(150, 30, 30), QColor(35, 10, 10), QColor(255, 200, 40), Motifs::german},
    {Picture::SubjectEnglisch, QColor(30, 50, 130), QColor(10, 15, 55), QColor(230, 60, 70), Motifs::english},
    {Picture::SubjectFranzoesisch, QColor(40, 70, 160), QColor(15, 20, 70), QColor(255, 255, 255), Motifs::french},
    {Picture::SubjectLatein, QColor(150, 105, 55), QColor(55, 30, 10), QColor(245, 215, 140), Motifs::latin},
    {Picture::SubjectErdkunde, QColor(40, 130, 180), QColor(10, 55, 95), QColor(250, 220, 140), Motifs::geography},
    {Picture::SubjectBiologie, QColor(70, 150, 60), QColor(15, 70, 25), QColor(210, 250, 120), Motifs::biology},
    {Picture::SubjectChemie, QColor(30, 140, 125), QColor(10, 60, 60), QColor(200, 255, 200), Motifs::chemistry},
    {Picture::SubjectPhysik, QColor(40, 50, 150), QColor(10, 10, 60), QColor(160, 210, 255), Motifs::physics},
    {Picture::SubjectGeschichte, QColor(150, 110, 60), QColor(70, 40, 15), QColor(240, 215, 160), Motifs::history},
    {Picture::SubjectPolitik, QColor(70, 80, 100), QColor(25, 30, 45), QColor(220, 225, 235), Motifs::politics},
    {Picture::SubjectKunst, QColor(170, 50, 120), QColor(55, 15, 70), QColor(255, 200, 90), Motifs::painting},
    {Picture::SubjectMusik, QColor(110, 40, 200), QColor(30, 20, 110), QColor(255, 190, 240), Motifs::music},
    {Picture::SubjectSport, QColor(220, 110, 20), QColor(110, 30, 10), QColor(255, 240, 200), Motifs::sport},
    {Picture::SubjectReligion, QColor(90, 40, 140), QColor(25, 10, 60), QColor(240, 190, 70), Motifs::religion},
    {Picture::SubjectEthik, QColor(70, 60, 130), QColor(20, 15, 55), QColor(230, 210, 150), Motifs::ethics},
    {Picture::SubjectInformatik, QColor(20, 60, 110), QColor(5, 20, 45), QColor(40, 200, 255), Motifs::computer},
    {Picture::SubjectTiere, QColor(150, 95, 40), QColor(60, 30, 10), QColor(255, 220, 160), Motifs::animals},
    {Picture::SubjectNatur, QColor(50, 130, 70), QColor(10, 50, 25), QColor(190, 240, 130), Motifs::nature},
    {Picture::SubjectTechnik, QColor(80, 95, 110), QColor(25, 30, 40), QColor(255, 170, 40), Motifs::technology},
    {Picture::SubjectSprache, QColor(20, 120, 140), QColor(8, 45, 65), QColor(255, 230, 120), Motifs::language},
}};

// The words that name each subject, folded and without accents.
struct SubjectWords {
    Picture card;
    QStringList words;
};
// A word must look as plainLetters() leaves it, in small letters without accents: "Französisch"
// arrives as "franzosisch", while "franzoesisch" serves names typed without the umlaut. Entries
// with a space or hyphen could not match, as names are cut at everything that is no letter.
const std::array<SubjectWords, 21> subjectWords = {{
    {Picture::SubjectMathe, {"mathe", "mathematik", "rechnen"}},
    {Picture::SubjectDeutsch, {"deutsch", "rechtschreibung", "grammatik"}},
    {Picture::SubjectEnglisch, {"englisch", "english"}},
    {Picture::SubjectFranzoesisch, {"franzosisch", "franzoesisch", "francais"}},
    {Picture::SubjectLatein, {"latein", "latinum"}},
    {Picture::SubjectErdkunde, {"erdkunde", "geografie", "geographie", "geo"}},
    {Picture::SubjectBiologie, {"biologie", "bio"}},
    {Picture::SubjectChemie, {"chemie"}},
    {Picture::SubjectPhysik, {"physik"}},
    {Picture::SubjectGeschichte, {"geschichte"}},
    {Picture::SubjectPolitik, {"politik", "sozialkunde", "gemeinschaftskunde"}},
    {Picture::SubjectKunst, {"kunst", "malen"}},
    {Picture::SubjectMusik, {"musik"}},
    {Picture::SubjectSport, {"sport"}},
    {Picture::SubjectReligion, {"religion", "reli"}},
    {Picture::SubjectEthik, {"ethik", "philosophie"}},
    {Picture::SubjectInformatik, {"informatik", "computer"}},
    {Picture::SubjectTiere, {"tiere", "tier", "tierwelt"}},
    {Picture::SubjectNatur, {"natur", "naturkunde", "pflanzen", "umwelt"}},
    {Picture::SubjectTechnik, {"technik"}},
    {Picture::SubjectSprache, {"sprache", "sprachen", "fremdsprachen", "wortschatz"}},
}};

// The normal form KD splits an accented letter into its base and a mark, and leaving out the marks
// keeps the base: "É" becomes "E" and then, folded, "e".
QString plainLetters(const QString& text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain.toCaseFolded();
}

// The pointer leads into the constant table, so it stays valid and is not to be deleted. Null
// means that the card has no look.
const SubjectLook* lookOf(Picture card)
{
    for (const SubjectLook& look : looks)
        if (look.card == card)
            return &look;
    return nullptr;
}

} // namespace

Picture subjectCard(const QString& category)
{
    QString word;
    // The added space ends the last word. Without it "Mathe" would run out of characters before it
    // was ever looked up.
    const QString plain = plainLetters(category) + QLatin1Char(' ');
    for (const QChar c : plain) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        // A word has just ended. Only whole words count, and the first match returns: "Die Tiere"
        // fails on "die", then finds "tiere", and "Musik und Sport" gives the music card. Two
        // separators in a row leave the word empty, which is skipped.
        for (const SubjectWords& subject : subjectWords)
            if (!word.isEmpty() && subject.words.contains(word))
                return subject.card;
        word.clear();
    }
    return Picture::CategoryNeutral;
}

// Paints from back to front: gradient, pattern and motif, veil, edge.
void paintSubjectCard(QPainter& p, QSize size, Picture card)
{
    const SubjectLook* look = lookOf(card);
    // Also reached for CategoryNeutral, which has no row of its own.
    if (!look)
        return paintNeutralCategory(p, size);
    const QRectF r(0, 0, size.width(), size.height());
    const qreal radius = r.height() * 0.12;
    QPainterPath outline;
    // Drawn in by 1 so that the edge, 2 wide and centred on this path, stays within the card.
    outline.addRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    QLinearGradient back(r.topLeft(), r.bottomRight());
    back.setColorAt(0, look->from);
    back.setColorAt(1, look->to);
    const qreal side = r.height() * 0.8;
    // On a card 100 high the box is 80 square, with a margin of 10 at the left, above and below.
    const QRectF box(r.left() + r.height() * 0.1, r.center().y() - side / 2, side, side);
    p.save();
    // Keeps the background, the pattern and the veil inside the rounded corners.
    p.setClipPath(outline);
    p.fillRect(r, back);
    look->decorate(p, r, box);
    // A veil over the name's part, so the white name reads over any pattern.
    QLinearGradient veil(QPointF(box.right(), 0), r.topRight());
    veil.setColorAt(0, QColor(0, 0, 0, 0));
    // The veil fades in over the first 15% of its width, so no hard line shows beside the box. On
    // a card of 400 x 100 it starts at x = 90 and reaches full strength at 136.5.
    veil.setColorAt(0.15, QColor(0, 0, 0, 90));
    veil.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(box.right(), r.top(), r.right() - box.right(), r.height()), veil);
    // Drops the clip, which would cut off the outer half of the edge, and whatever pen and brush
    // the motif painter left behind.
    p.restore();
    p.setPen(QPen(look->edge, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

} // namespace Art
