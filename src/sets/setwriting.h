#pragma once
// The bytes of each kind of set file, made from an editor's document.
#include "setdocument.h"
#include <QByteArray>

namespace SetWriting {
// Quoted as spreadsheets read it back: a field in quotes when it holds the separator, a quote,
// a line break or blanks at its ends; quotes doubled.
QByteArray csv(const SetDocument& document);
// Empty, with a fault, when the library cannot write it.
QByteArray xlsx(const SetDocument& document, QString* fault);
QByteArray ods(const SetDocument& document, QString* fault);
// Whether a cell's text is a whole number a spreadsheet stores as a number: "7", not "007".
bool isPlainNumber(const QString& text);
}
