#include "namelabel.h"

void NameLabel::setLine(const NameLine& line)
{
    line_ = line;
    setCaption(line.whole());
    update(); // the same words may now fit another way
}

QString NameLabel::drawnText()
{
    if (line_.name.isEmpty())
        return Label::drawnText();
    return line_.fitted(QFontMetrics(fittedFont()), width());
}
