#include "namelabel.h"

void NameLabel::setLine(const NameLine& line)
{
    line_ = line;
    setCaption(line.whole());
    update(); // the same words may now fit another way
}

// One line when the name fits whole beside the rest; else, in a box of two lines (the podium's
// large letters), the name on the first as far as it goes and the points below it.
QString NameLabel::drawnText()
{
    if (line_.name.isEmpty())
        return Label::drawnText();
    const QFontMetrics metrics(fittedFont());
    const QString oneLine = line_.fitted(metrics, width());
    const bool whole = oneLine == line_.before + NameLine::isolated(line_.name) + line_.after;
    if (whole || height() < 2 * metrics.lineSpacing())
        return oneLine;
    const NameLine firstLine{line_.before, line_.name, QString()};
    return firstLine.fitted(metrics, width()) + QLatin1Char('\n') + line_.after.trimmed();
}
