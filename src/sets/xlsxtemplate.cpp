/*
 * Writes the spreadsheet players fill in: a sheet of questions with a header, four examples and
 * input checks, and a second sheet with the rules in words. write() builds the workbook with
 * libxlsxwriter in a temporary file beside the target, gives that file the mode a saved file would
 * have and renames it over the target. A failure on the way returns false and leaves an existing
 * target as it was. Rows and columns count from 0 here, so the header is row 0 and the questions
 * begin at row 1.
 */
#include "xlsxtemplate.h"
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>
#include <xlsxwriter.h>

namespace {

struct Column {
    const char* name;
    double width; // in characters, as the spreadsheet counts them
};
// The order matters beyond the header: guard() and fillQuestions() address columns by number, with
// 0 the round, 1 the category, 2 the question, 3 to 6 the answers and 9 the tolerance. A column
// put in between shifts them all, and Examples with them.
constexpr Column Columns[] = {{"Runde", 8},    {"Kategorie", 18}, {"Frage", 50},   {"Richtig", 20},  {"Falsch 1", 20},
                              {"Falsch 2", 20}, {"Falsch 3", 20},  {"Art", 14},     {"Einheit", 12}, {"Toleranz", 10}};
constexpr lxw_col_t ColumnCount = std::size(Columns);
constexpr lxw_row_t LastRow = 5000; // the rows a set may have, below the header

// Questions to copy: the second leaves Kategorie empty, so round 9 shows its own; the third is a
// statement, Wahr or Falsch; the fourth a Schätzfrage with its unit and tolerance (a number).
const char* const Examples[4][9] = {
    {"Hauptstädte", "Wie heißt die Hauptstadt von Frankreich?", "Paris", "Lyon", "Marseille", "Nizza", "", "", ""},
    {"", "Welcher Fluss fließt durch Wien?", "Donau", "Rhein", "Elbe", "Main", "", "", ""},
    {"", "Die Donau fließt ins Schwarze Meer.", "Wahr", "", "", "", "Wahr/Falsch", "", ""},
    {"", "Wie hoch ist der Kölner Dom?", "", "", "", "", "Schätzen", "Meter", ""}};
// One round for each row of Examples, kept apart because column 0 is written as a number.
constexpr double ExampleRounds[4] = {1, 9, 9, 9};
// The Schätzfrage's right number and tolerance, written as numbers.
constexpr lxw_row_t EstimateRow = 4;
// EstimateRow counts the header, so 4 is the fourth example. Its texts for these two columns are
// empty in Examples, which leaves the cells free for the numbers.
constexpr double EstimateRight = 157, EstimateTolerance = 10;

// The rules of the second sheet; %1 to %3 are the lengths that always fit.
const char* const Rules[] = {
    "So geht's",
    "Jede Zeile unter der Kopfzeile ist eine Frage; leere Zeilen zählen nicht. Nur das erste Blatt zählt.",
    "Runde: in welcher der 20 Runden die Frage kommt, eine ganze Zahl von 1 bis 20.",
    "Kategorie: darf leer bleiben, dann zeigt die Runde ihre eigene.",
    "Frage, Richtig, Falsch 1, Falsch 2, Falsch 3: nie leer; die vier Antworten sind verschieden.",
    "Was immer passt: eine Kategorie bis %3 Zeichen, eine Antwort bis %2, eine Frage bis %1.",
    "Längere Texte passen, wenn ihre Buchstaben schmal sind (ein i braucht weniger Platz als ein W): "
    "die Tabelle warnt dann nur, und Kolibrix sagt beim Prüfen, wie viele Zeichen passen.",
    "Art: leer oder „Auswahl“ für vier Antworten, „Wahr/Falsch“ oder „Schätzen“.",
    "Wahr/Falsch: die Frage ist eine Aussage, Richtig ist „Wahr“ oder „Falsch“; die Spalten Falsch 1 bis 3 bleiben leer. "
    "Gespielt wird mit zwei Antwortfeldern, ohne 50/50-Joker.",
    "Schätzen: Richtig ist eine Zahl (157 oder 3,5; auch 3.5), Einheit darf leer bleiben (z. B. Meter), "
    "Toleranz ist 0 bis 100 Prozent, leer heißt 10. Falsch 1 bis 3 bleiben leer. Im Spiel und beim Üben wird die Zahl "
    "eingetippt; richtig ist sie, wenn sie höchstens die Toleranz von der richtigen Zahl abweicht.",
    "Im Klassenquiz gewinnt die nächste Schätzung alle Punkte der Runde, eine innerhalb der Toleranz auch; "
    "weiter entfernte weniger, bis keine mehr, wenn die Schätzung um die richtige Zahl selbst (und die Toleranz) daneben liegt. "
    "Dann zählt wie immer, wie schnell geantwortet wurde.",
    "Einheit und Toleranz gibt es nur bei Schätzfragen.",
    "Dieselbe Frage steht in einer Runde nur einmal. Höchstens 5.000 Fragen.",
    "Speichere die Tabelle als .xlsx, .ods oder .csv und hol sie mit „Importieren…“ herein."};

// Puts a check on one column from the first question row to LastRow, the header left out. The
// validation comes by value, so the settings added here do not reach the caller's copy. Blank
// cells pass, as unused rows must.
void restrict(lxw_worksheet* sheet, lxw_col_t column, lxw_data_validation validation, uint8_t errorType)
{
    validation.error_type = errorType;
    validation.ignore_blank = LXW_VALIDATION_ON;
    validation.show_error = LXW_VALIDATION_ON;
    worksheet_data_validation_range(sheet, 1, column, LastRow, column, &validation);
}

void restrictLength(lxw_worksheet* sheet, lxw_col_t column, int most, const char* message)
{
    // Zeroed first, since the library reads fields that are not set here.
    lxw_data_validation v{};
    v.validate = LXW_VALIDATION_TYPE_LENGTH;
    v.criteria = LXW_VALIDATION_CRITERIA_LESS_THAN_OR_EQUAL_TO;
    v.value_number = most;
    v.error_title = const_cast<char*>("Passt vielleicht nicht");
    // The library's fields are char* though it does not write through them, hence the cast. It
    // accepts a title of up to 32 characters and a message of up to 255, so longer wording would
    // cost the column its check.
    v.error_message = const_cast<char*>(message);
    // A warning, not a stop: a longer text of narrow letters fits too, and the game's check tells.
    restrict(sheet, column, v, LXW_VALIDATION_ERROR_TYPE_WARNING);
}

// Sets the checks for round, category, question and answers; the last three columns have none.
void guard(lxw_worksheet* sheet)
{
    lxw_data_validation round{};
    round.validate = LXW_VALIDATION_TYPE_INTEGER;
    round.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
    round.minimum_number = 1;
    round.maximum_number = 20;
    round.error_title = const_cast<char*>("Keine Runde");
    round.error_message = const_cast<char*>("Runde ist eine ganze Zahl von 1 bis 20.");
    // A hard stop, unlike the lengths: a round outside 1 to 20 or with a fraction cannot be
    // entered by typing.
    restrict(sheet, 0, round, LXW_VALIDATION_ERROR_TYPE_STOP);
    const QString longer = QStringLiteral(" passt immer aufs Spielfeld. Eine längere passt nur mit schmalen Buchstaben: "
                                          "Kolibrix sagt beim Prüfen, wie viele Zeichen passen.");
    // The three messages are kept in named arrays because the validations point into their bytes
    // until each call is done.
    const QByteArray category = (QStringLiteral("Eine Kategorie bis %1 Zeichen").arg(XlsxTemplate::MaxCategory) + longer).toUtf8();
    const QByteArray question = (QStringLiteral("Eine Frage bis %1 Zeichen").arg(XlsxTemplate::MaxQuestion) + longer).toUtf8();
    const QByteArray answer = (QStringLiteral("Eine Antwort bis %1 Zeichen").arg(XlsxTemplate::MaxAnswer) + longer).toUtf8();
    restrictLength(sheet, 1, XlsxTemplate::MaxCategory, category.constData());
    restrictLength(sheet, 2, XlsxTemplate::MaxQuestion, question.constData());
    // Columns 3 to 6 are Richtig and Falsch 1 to 3, which share one limit and one message.
    for (lxw_col_t answerColumn = 3; answerColumn <= 6; ++answerColumn)
        restrictLength(sheet, answerColumn, XlsxTemplate::MaxAnswer, answer.constData());
}

void fillQuestions(lxw_workbook* book)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Fragen");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* wrapped = workbook_add_format(book);
    format_set_text_wrap(wrapped);
    for (lxw_col_t c = 0; c < ColumnCount; ++c) {
        // The wrapping is set on the whole question column, so questions typed in later wrap as
        // the examples do.
        worksheet_set_column(sheet, c, c, Columns[c].width, c == 2 ? wrapped : nullptr);
        worksheet_write_string(sheet, 0, c, Columns[c].name, bold);
    }
    // Keeps the header in view while the questions scroll.
    worksheet_freeze_panes(sheet, 1, 0);
    for (lxw_row_t r = 0; r < std::size(Examples); ++r) {
        worksheet_write_number(sheet, r + 1, 0, ExampleRounds[r], nullptr);
        // Examples has no entry for the round, so column c is found at c - 1. Empty texts are not
        // written, which leaves the cell blank.
        for (lxw_col_t c = 1; c < ColumnCount; ++c)
            if (*Examples[r][c - 1])
                worksheet_write_string(sheet, r + 1, c, Examples[r][c - 1], c == 2 ? wrapped : nullptr);
    }
    // Written as numbers, not text, so the spreadsheet treats them as values.
    worksheet_write_number(sheet, EstimateRow, 3, EstimateRight, nullptr);
    worksheet_write_number(sheet, EstimateRow, 9, EstimateTolerance, nullptr);
    guard(sheet);
}

} // namespace

// Adds the second sheet, one rule to a row in a single wide column. It belongs after
// fillQuestions(), because the rules themselves say that only the first sheet counts.
void XlsxTemplate::addRules(lxw_workbook* book)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "So geht's");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_set_column(sheet, 0, 0, 100, nullptr);
    for (lxw_row_t r = 0; r < std::size(Rules); ++r) {
        // Placeholders are replaced by name, so rules without any pass unchanged. The inserted
        // numbers hold no "%", so no replacement can create a placeholder for the next.
        const QByteArray rule = QString::fromUtf8(Rules[r])
                                    .replace(QLatin1String("%1"), QString::number(XlsxTemplate::MaxQuestion))
                                    .replace(QLatin1String("%2"), QString::number(XlsxTemplate::MaxAnswer))
                                    .replace(QLatin1String("%3"), QString::number(XlsxTemplate::MaxCategory))
                                    .toUtf8();
        worksheet_write_string(sheet, r, 0, rule.constData(), r == 0 ? bold : nullptr);
    }
}

namespace {

// The process's umask, read without changing it (as umask() would, for every thread).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // Ends on an empty read and not on atEnd(), which can be true at once for files under
        // /proc, whose size is given as 0. A blank line still holds its line break and does not
        // end the loop.
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal: "0022" is read as 022, which is 18 in decimal.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    // The common default, used when the status cannot be opened or has no readable mask.
    return 022;
}

// The template gets the mode of any file the player saves: that of the file it replaces, else
// what the umask leaves of rw-rw-rw-. The file made for it beside the target starts as rw-------.
mode_t savedMode(const QByteArray& target)
{
    struct stat st {};
    // Only a regular file passes its mode on; with no file there or something else, the umask
    // decides.
    if (::stat(target.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0777;
    // With a umask of 022 this gives 0644, with 077 it gives 0600.
    return 0666 & ~currentUmask();
}

} // namespace

namespace XlsxTemplate {

bool write(const QString& path)
{
    // The library writes to a name: a file of our own beside the target, then put in its place at once.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.kolibrix-vorlage-XXXXXX.xlsx"));
    // From here on each early return lets the temporary file's destructor remove it.
    if (!temporary.open())
        return false;
    const QByteArray name = QFile::encodeName(temporary.fileName());
    lxw_workbook* book = workbook_new(name.constData());
    if (!book)
        return false;
    fillQuestions(book);
    addRules(book);
    // The file's content is written only here, and the call frees the book even when it fails, so
    // book must not be used afterwards.
    if (workbook_close(book) != LXW_NO_ERROR)
        return false;
    const QByteArray target = QFile::encodeName(path);
    // The order counts: savedMode() has to see the old target before it is replaced, and the mode
    // is set before the rename so the file never stands under its final name as rw-------. Both
    // names lie in one folder, so the rename replaces the target in one step. If chmod fails, the
    // rename is not tried.
    return ::chmod(name.constData(), savedMode(target)) == 0 && std::rename(name.constData(), target.constData()) == 0;
}

} // namespace XlsxTemplate
