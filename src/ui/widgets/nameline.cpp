#include "nameline.h"

QString NameLine::isolated(const QString& name)
{
    return QChar(0x2068) + name + QChar(0x2069); // first strong isolate … pop directional isolate
}

QString NameLine::fitted(const QFontMetrics& metrics, int width) const
{
    // A pixel to spare, as whole-pixel advances may round either way.
    const int left = width - metrics.horizontalAdvance(before + after) - 1;
    const QString cut = left > 0 ? metrics.elidedText(name, Qt::ElideRight, left) : QString();
    return before + isolated(cut.isEmpty() && !name.isEmpty() ? QStringLiteral("…") : cut) + after;
}
