#pragma once
// Zips made while a test runs, with libzip: the hostile spreadsheet files are made, not kept.
#include <QByteArray>
#include <QList>
#include <QString>

struct ZipPart {
    QString name;
    QByteArray bytes;
};

namespace TestZip {
// The parts deflated; with a password, each part encrypted (AES-256) as zip tools do it.
QByteArray of(const QList<ZipPart>& parts, const char* password = nullptr);
// A workbook of one sheet: the worksheet's XML whole, its shared texts' XML whole (none when empty),
// and what stands in the workbook before its sheets.
QByteArray xlsx(const QByteArray& worksheet, const QByteArray& sharedStrings = {}, const QByteArray& inWorkbook = {});
// The sizes the zip declares for its parts set to `size`, whatever they unpack to.
QByteArray declaringSize(QByteArray zip, quint32 size);
}
