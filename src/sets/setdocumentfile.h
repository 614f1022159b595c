#pragma once
// A set's file opened for the editor and saved from it, in the file's own kind: a CSV or TSV with
// its separator, byte-order mark and line ends, an .xlsx as the template looks, an .ods. Saving
// is whole or not at all: a write that fails leaves the old file as it was.
#include "setdocument.h"
#include <QByteArray>

namespace SetDocumentFile {

struct Loaded {
    SetDocument document;
    QString fault; // the file cannot be opened as a table at all; else empty
};
// Reads the set's file as checked files are read (the same limits); its faults do not keep it
// from being opened, only a file that is no table does.
Loaded load(const QString& path);
// The same for bytes already read.
Loaded fromBytes(const QByteArray& bytes, SetDocument::Kind kind);

// The file's bytes in the document's kind; empty with a fault when they cannot be made.
QByteArray bytes(const SetDocument& document, QString* fault);
// Writes the document to path; empty when it is saved, else what kept it from being saved.
QString save(const SetDocument& document, const QString& path);

}
