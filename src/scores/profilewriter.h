#pragma once
// Sets entries of one section in the text of a profile file and gives the new text.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <utility>

// Entry names with their new values, in the order new entries are added.
using ProfileValues = QList<std::pair<QString, QString>>;

// The first entry of each name in a section of that name gets its value; the entries without
// one are added, in the given order, after the last non-blank line of the first section of
// that name; without that section, the section with the entries is added at the end. Every
// other line is kept as it stands, and so is a byte-order mark before the first; every line
// ends in CR LF. Line breaks in a value become blanks, so the value stays on its line. One pass
// over the text, however many entries change.
QByteArray withProfileValues(QByteArrayView file, const QString& section, const ProfileValues& values);
// The same for one entry.
QByteArray withProfileValue(QByteArrayView file, const QString& section, const QString& entry, const QString& value);
