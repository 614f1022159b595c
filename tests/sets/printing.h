/*
 * Overloads that GoogleTest finds by argument-dependent lookup, so failures show strings in quotes
 * and lists one entry per line.
 */
#pragma once
// Readable texts in test failures.
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "[\n";
    for (const QString& s : l)
        *os << "  \"" << s.toStdString() << "\"\n";
    *os << ']';
}
