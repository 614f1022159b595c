#pragma once
// The template of a set ("Vorlage"): the header and an example row of each kind (two of four
// answers, a Wahr/Falsch question, a Schätzfrage), ready to fill in, as
// LibreOffice Calc and Excel open it (UTF-8 with a byte-order mark, semicolons, CR LF).
#include <QByteArray>
#include <QString>

namespace SetTemplate {
QByteArray bytes();
// Writes the template to path, whole or not at all, as an .xlsx where the name says so, else as
// this CSV; false when it could not be written.
bool write(const QString& path);
}
