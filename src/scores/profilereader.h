#pragma once
// Finds one entry of one section in a profile file, line by line, so that neither a huge file
// nor a huge line is ever held twice.
#include <QIODevice>
#include <QString>
#include <optional>

// The value of the first entry of that name in a section of that name (names match regardless
// of letter case), without the blanks around it; nothing when there is no such entry.
std::optional<QString> readProfileValue(QIODevice& file, const QString& section, const QString& entry);
