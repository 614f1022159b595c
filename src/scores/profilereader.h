#pragma once
// Finds entries of one section in a profile file, line by line, so that neither a huge file
// nor a huge line is ever held twice.
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <optional>

// The value of the first entry of that name in a section of that name (names match regardless
// of letter case), without the blanks around it; nothing when there is no such entry.
std::optional<QString> readProfileValue(QIODevice& file, const QString& section, const QString& entry);

// The same for several entries of one section, in one pass over the file's whole text: one
// value (or nothing) for each name, in the order of the names.
QList<std::optional<QString>> readProfileValues(QByteArrayView text, const QString& section, const QList<QString>& entries);
