#pragma once
// Sets one entry of one section in the text of a profile file and gives the new text.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The first entry of that name in a section of that name gets the value; without one, the entry
// is added after the last non-blank line of the first section of that name; without that
// section, the section with the entry is added at the end. Every other line is kept as it
// stands, and so is a byte-order mark before the first; every line ends in CR LF. Line breaks in
// the value become blanks, so the value stays on its line.
QByteArray withProfileValue(QByteArrayView file, const QString& section, const QString& entry, const QString& value);
