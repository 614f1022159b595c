#include "nameline.h"
#include <QTextBoundaryFinder>
#include <algorithm>

QString NameLine::isolated(const QString& name)
{
    return QChar(0x2068) + name + QChar(0x2069); // first strong isolate … pop directional isolate
}

// Words that describe a name keep back room for its first letters: the line must still say whose
// it is.
constexpr int LettersKept = 3;

QString NameLine::fitted(const QFontMetrics& metrics, int width) const
{
    QString shownDescribed = described;
    if (!described.isEmpty()) {
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
        int kept = 0;
        for (int n = 0; n < LettersKept && letters.toNextBoundary() >= 0; ++n)
            kept = int(letters.position());
        const int nameAtLeast = std::min(metrics.horizontalAdvance(name),
                                         metrics.horizontalAdvance(name.left(kept) + QStringLiteral("…")));
        // A pixel to spare, as whole-pixel advances may round either way.
        const int room = width - metrics.horizontalAdvance(before + after) - nameAtLeast - 1;
        if (metrics.horizontalAdvance(described) > room)
            shownDescribed = room > 0 ? metrics.elidedText(described, Qt::ElideRight, room) : QString();
    }
    const int left = width - metrics.horizontalAdvance(before + shownDescribed + after) - 1;
    const QString cut = left > 0 ? metrics.elidedText(name, Qt::ElideRight, left) : QString();
    return before + isolated(cut.isEmpty() && !name.isEmpty() ? QStringLiteral("…") : cut) + shownDescribed + after;
}
