#include "fittingpart.h"
#include "settext.h"

namespace {
// A quoted end of a long question: enough words to find the place in the spreadsheet's cell.
constexpr qsizetype QuotedEnd = 30;

// Never half a character: a cut inside a surrogate pair moves back before it.
qsizetype wholeCharacters(QStringView text, qsizetype n)
{
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate())
        return n - 1;
    return n;
}

// Counts characters as a player counts them: a pair of surrogates is one.
qsizetype charactersIn(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++count;
    return count;
}
}

namespace FittingPart {

qsizetype length(SetField field, QStringView text, qsizetype bound, const FitTest& fits)
{
    // A longer beginning never fits where a shorter one does not, so halving finds the edge in
    // a few measures, whatever the text's length.
    qsizetype fitting = 0;
    qsizetype tooLong = std::min(text.size(), bound) + 1;
    while (tooLong - fitting > 1) {
        qsizetype middle = wholeCharacters(text, fitting + (tooLong - fitting) / 2);
        if (middle <= fitting)
            middle += 2; // past the pair
        if (middle >= tooLong)
            break;
        if (!fits || fits(field, text.first(middle).toString()))
            fitting = middle;
        else
            tooLong = middle;
    }
    return fitting;
}

QString told(SetField field, QStringView text, qsizetype bound, const FitTest& fits)
{
    // A player shortens the text to the number told, often with other letters: a tenth less than
    // what fits of this one leaves room for wider ones.
    const qsizetype fitting = length(field, text, bound, fits);
    const QStringView part = text.first(wholeCharacters(text, fitting - fitting / 10));
    const QStringView shown = part.trimmed();
    QString quoted;
    if (shown.size() <= SetText::MaxQuoted)
        quoted = SetText::excerpt(shown) + QStringLiteral("…");
    else
        quoted = QStringLiteral("…") + SetText::excerpt(shown.last(QuotedEnd).trimmed()) + QStringLiteral("…");
    return QStringLiteral(": es passen etwa %1 Zeichen, „%2“").arg(SetText::thousands(charactersIn(part)), quoted);
}

} // namespace FittingPart
