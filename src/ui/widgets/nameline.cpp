#include "nameline.h"
#include <QTextBoundaryFinder>
#include <algorithm>

QString NameLine::isolated(const QString& name)
{
    return QChar(0x2068) + name + QChar(0x2069); // first strong isolate … pop directional isolate
}

// Words after a name that may give way keep back room for its first letters: the line must still
// say whose it is.
constexpr int LettersKept = 3;

QString NameLine::fitted(const QFontMetrics& metrics, int width) const
{
    QString shownAfter = after;
    if (afterGivesWay) {
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
        int kept = 0;
        for (int n = 0; n < LettersKept && letters.toNextBoundary() >= 0; ++n)
            kept = int(letters.position());
        const int nameAtLeast = std::min(metrics.horizontalAdvance(name),
                                         metrics.horizontalAdvance(name.left(kept) + QStringLiteral("…")));
        // A pixel to spare, as whole-pixel advances may round either way.
        const int roomAfter = width - metrics.horizontalAdvance(before) - nameAtLeast - 1;
        if (metrics.horizontalAdvance(after) > roomAfter)
            shownAfter = metrics.elidedText(after, Qt::ElideRight, std::max(roomAfter, 0));
    }
    const int left = width - metrics.horizontalAdvance(before + shownAfter) - 1;
    const QString cut = left > 0 ? metrics.elidedText(name, Qt::ElideRight, left) : QString();
    return before + isolated(cut.isEmpty() && !name.isEmpty() ? QStringLiteral("…") : cut) + shownAfter;
}
