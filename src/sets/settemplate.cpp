#include "settemplate.h"
#include "xlsxtemplate.h"
#include <QSaveFile>

namespace SetTemplate {

QByteArray bytes()
{
    // The second example leaves Kategorie empty: round 9 then shows its own, "Geografie". The
    // third is a statement, Wahr or Falsch; the fourth a Schätzfrage with its unit and tolerance.
    return QByteArray("\xEF\xBB\xBF")
        + QStringLiteral("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Art;Einheit;Toleranz\r\n"
                         "1;Hauptstädte;Wie heißt die Hauptstadt von Frankreich?;Paris;Lyon;Marseille;Nizza;;;\r\n"
                         "9;;Welcher Fluss fließt durch Wien?;Donau;Rhein;Elbe;Main;;;\r\n"
                         "9;;Die Donau fließt ins Schwarze Meer.;Wahr;;;;Wahr/Falsch;;\r\n"
                         "9;;Wie hoch ist der Kölner Dom?;157;;;;Schätzen;Meter;10\r\n")
              .toUtf8();
}

bool write(const QString& path)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return XlsxTemplate::write(path);
    QSaveFile file(path);
    const QByteArray content = bytes();
    // commit is reached only after every byte was written; without it QSaveFile drops its
    // temporary file and leaves an existing one at path as it was.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace SetTemplate
