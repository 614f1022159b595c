#include "commandline.h"
#include "questionset.h"
#include "setfit.h"
#include <QCommandLineParser>
#include <QTextStream>
#include <cstring>

namespace {
const QString CheckName = QStringLiteral("check");

QString counted(qsizetype n, const QString& one, const QString& many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}
}

namespace CommandLine {

bool answersWithoutWindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--check", "--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0 || std::strncmp(argv[i], "--check=", 8) == 0)
                return true;
    return false;
}

std::optional<int> run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kolibrix, das Quiz. Ohne Optionen startet das Spiel."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({CheckName, QStringLiteral("Prüft ein Fragenset (CSV, TSV, XLSX oder ODS), ohne Fenster."),
                      QStringLiteral("DATEI")});
    parser.process(arguments); // --help and --version answer and end here
    if (!parser.isSet(CheckName))
        return std::nullopt;
    QTextStream out(stdout);
    return check(parser.value(CheckName), out);
}

int check(const QString& file, QTextStream& out)
{
    const SetFit fit;
    const QuestionSet set = QuestionSet::read(file, fit.test());
    for (const QString& fault : set.faults)
        out << fault << '\n';
    if (!set.playable())
        return 1;
    out << counted(set.questions.size(), QStringLiteral("Frage"), QStringLiteral("Fragen")) << " in "
        << counted(set.rounds().size(), QStringLiteral("Runde"), QStringLiteral("Runden")) << ".\n";
    return 0;
}

} // namespace CommandLine
