/*
 * Decides from the arguments whether the program opens its window, prints an answer or stops, and
 * checks a question set on request. start() comes first, without an application object, and sorts
 * the arguments into one of three outcomes. run() follows once the application exists and either
 * yields an exit code or leaves the game to start. Both set up their parser through describe(), so
 * they agree on the options known.
 */
#include "commandline.h"
#include "qttranslations.h"
#include "questionset.h"
#include "setfolder.h"
#include "setfit.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {
const QString CheckName = QStringLiteral("check");

// The options every Qt program takes and its application object takes away: with a value, alone.
const QStringList QtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"), QStringLiteral("display"),
    QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("session"),
    QStringLiteral("title"), QStringLiteral("qmljsdebugger")};
const QStringList QtOptionsAlone = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                    QStringLiteral("dograb"), QStringLiteral("sync")};

// start() sees argv before Qt's application object has taken its own options out, and the parser
// would report them as unknown. They are dropped here: "kolibrix -platform offscreen --check
// a.csv" becomes "kolibrix --check a.csv". The program name at index 0 stays, since the parser
// skips the first entry.
QStringList withoutQtOptions(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString name = argument;
        // Qt accepts its options with one dash or two, so -style and --style must compare alike.
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        // The extra step of i drops the option's value too; if the option is the last argument,
        // the loop simply ends.
        if (i > 0 && argument.startsWith(u'-') && QtOptionsWithValue.contains(name))
            ++i;
        else if (!(i > 0 && argument.startsWith(u'-') && QtOptionsAlone.contains(name)))
            arguments << argument;
    }
    return arguments;
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Kolibrix, das Quiz. Ohne Optionen startet das Spiel."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Naming a value (DATEI) makes it compulsory: a bare --check fails to parse, and start()
    // returns Refused.
    parser.addOption({CheckName, QStringLiteral("Prüft ein Fragenset (CSV, TSV, XLSX oder ODS), ohne Fenster."),
                      QStringLiteral("DATEI")});
}

// Fatal messages still reach stderr, because Qt aborts the program after them and the reason would
// otherwise be lost.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The parser words the fault in German only with an application object and Qt's translations:
// a core one, which loads no window platform, for as long as it takes to say it.
void refuse(int argc, char** argv, const QStringList& arguments)
{
    const QCoreApplication words(argc, argv);
    QtTranslations::install();
    QCommandLineParser parser;
    describe(parser);
    // Parsing the same arguments again brings up the same fault, this time with the translations
    // installed.
    parser.parse(arguments);
    const QString program = arguments.isEmpty() ? QStringLiteral("kolibrix") : QFileInfo(arguments.first()).fileName();
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(parser.errorText()));
}

// The singular goes with 1 alone: "1 Frage", but "0 Fragen" and "12 Fragen".
QString counted(qsizetype n, const QString& one, const QString& many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}
}

namespace CommandLine {

Start start(int argc, char** argv)
{
    QCommandLineParser parser;
    describe(parser);
    const QStringList arguments = withoutQtOptions(argc, argv);
    // parse() reports a fault through its return value, whereas process() would print it and exit
    // by itself, before refuse() could load the translations.
    if (!parser.parse(arguments)) {
        refuse(argc, argv, arguments);
        return Start::Refused;
    }
    // isSet() also recognises an option's short names, so -h and -v lead to Answer as well.
    for (const QString& answer : {QStringLiteral("help"), QStringLiteral("help-all"), QStringLiteral("version"), CheckName})
        if (parser.isSet(answer))
            return Start::Answer;
    return Start::Window;
}

void quiet() { qInstallMessageHandler(dropMessage); }

std::optional<int> run(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(arguments); // --help and --version answer and end here
    if (!parser.isSet(CheckName))
        return std::nullopt;
    QTextStream out(stdout);
    return check(parser.value(CheckName), out);
}

int check(const QString& file, QTextStream& out)
{
    // A name with bytes that are not UTF-8 came in with them replaced, so it names no file.
    if (file.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(file)) {
        out << SetFolder::undecodableNameFault() << '\n';
        return 1;
    }
    const SetFit fit;
    const QuestionSet set = QuestionSet::read(file, fit.test());
    // Faults are printed before the set is judged; playable(), not the number of lines printed,
    // decides the exit code.
    for (const QString& fault : set.faults)
        out << fault << '\n';
    if (!set.playable())
        return 1;
    out << counted(set.questions.size(), QStringLiteral("Frage"), QStringLiteral("Fragen")) << " in "
        << counted(set.rounds().size(), QStringLiteral("Runde"), QStringLiteral("Runden")) << ".\n";
    return 0;
}

} // namespace CommandLine
