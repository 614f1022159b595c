#pragma once
// Files of shapes that once cost minutes or hours to check, each within the 5 MB limit, made
// while the test or benchmark runs: shared by the tests of the budget and its benchmark.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

struct CostlyFile {
    const char* what;
    std::function<QByteArray()> bytes; // made when asked: together they take hundreds of MB
    QString answer; // how the one fault it is told begins, or "spielbar" for a set of one question that plays
};

namespace CostlyFiles {
// An .ods whose first table holds these rows (each a table:table-row element).
QByteArray ods(const QByteArray& rows, const QByteArray& beforeBody = {});
// An .ods of this content.xml.
QByteArray odsOfContent(const QByteArray& content);
// A row of text cells for ods(); "#3" is a number cell.
QByteArray odsRow(const QStringList& cells);
// An .xlsx of these shared texts (si elements) and sheet rows (row elements); each part may
// carry more bytes after its root element's start.
QByteArray xlsx(const QByteArray& shared, const QByteArray& rows, const QByteArray& padding = {});
// A sound set's header and one question, as .ods rows and as .xlsx rows of shared texts 0 to 6.
QByteArray soundOdsRows();
QByteArray soundSharedTexts();
QByteArray soundXlsxRows();
// Every costly shape with what it is told.
std::vector<CostlyFile> all();
}
