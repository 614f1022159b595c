#pragma once
// A text as a bound value: Qt binds a null QString as NULL, and the history's texts are never
// NULL (an empty one is ''), in what is stored as in what is looked for.
#include <QString>
#include <QVariant>

inline QVariant boundText(const QString& text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}
