#include "fieldmeasure.h"
#include "label.h"
#include <QFontMetrics>
#include <cmath>

namespace {
// Kerning and rounding make a shaped text differ from its sum of letter widths by a few per
// cent at most; a text is taken as sure only with this much room to spare.
constexpr double Allowance = 1.1;
constexpr double SparePixels = 2;
constexpr char16_t LastCachedLetter = 0x017F; // Latin-1 and Latin Extended-A
}

FieldMeasure::FieldMeasure(Label* label)
    : font_(label->fittedFont()), width_(label->width()), height_(label->height()),
      // A set's words are plain text: no "&" marks an access key.
      flags_(label->textFlags() & ~int(Qt::TextShowMnemonic))
{
    const QFontMetrics metrics(font_);
    for (char16_t c = 0; c <= LastCachedLetter; ++c)
        advances_.push_back(metrics.horizontalAdvance(QChar(c)));
    QString lines = QStringLiteral("X");
    while (lines_ < 50 && fitsExactly(lines)) {
        ++lines_;
        lines += QStringLiteral("\nX");
    }
}

// As the label fits its own design text: the lines it wraps into stand within its box, the last
// line's descent aside, and no word runs past its edge.
bool FieldMeasure::fitsExactly(const QString& text) const
{
    const QFontMetrics metrics(font_);
    const QRect needed = metrics.boundingRect(QRect(0, 0, width_, 100000), flags_, text);
    return needed.width() <= width_ && needed.height() - metrics.descent() <= height_;
}

bool FieldMeasure::fits(const QString& text) const
{
    const std::optional<bool> sure = surelyFits(text);
    return sure ? *sure : fitsExactly(text);
}

// True when the text fits with room to spare; nothing when only shaping can tell. Wrapping ends
// a line only where the next word would not fit, so every line but the last is wider than the
// box less the widest word: that bounds the number of lines.
std::optional<bool> FieldMeasure::surelyFits(const QString& text) const
{
    double total = 0, word = 0, widestWord = 0;
    for (QChar c : text) {
        if (c.unicode() > LastCachedLetter || (c.unicode() < 0x20 && c != u' '))
            return std::nullopt; // line breaks, tabs, other scripts: shaped
        const double advance = advances_[c.unicode()];
        total += advance;
        if (c == u' ') {
            widestWord = std::max(widestWord, word);
            word = 0;
        } else {
            word += advance;
        }
    }
    widestWord = std::max(widestWord, word) * Allowance + SparePixels;
    total = total * Allowance + SparePixels;
    if (text.isEmpty() || lines_ < 1)
        return std::nullopt;
    if (total <= width_)
        return true;
    const double shortestLine = width_ - widestWord - advances_[' '];
    if (widestWord > width_ || shortestLine <= 0)
        return std::nullopt;
    const int mostLines = int(std::floor(total / shortestLine)) + 1;
    return mostLines <= lines_ ? std::optional<bool>(true) : std::nullopt;
}
