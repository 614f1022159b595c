// The template's rules and the game agree: the longest text the template lets each field take,
// of the widest letter, passes the check with the window's own measures, and one letter more no
// longer always fits, so the template promises neither too much nor too little.
#include "setchecker.h"
#include "setfit.h"
#include "settemplate.h"
#include "sheetarchive.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// The lengths the template's data validation allows, by column letter, as the spreadsheet reads them.
std::map<QChar, int> allowedLengths(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll(); // the archive reads them where they lie
    SheetArchive archive(bytes);
    const QString sheet = QString::fromUtf8(archive.wholePart(QStringLiteral("xl/worksheets/sheet1.xml")));
    static const QRegularExpression rule(
        QStringLiteral("<dataValidation type=\"textLength\"[^>]*sqref=\"([A-G])2:[A-G]5001\"[^>]*>\\s*<formula1>(\\d+)</formula1>"));
    std::map<QChar, int> lengths;
    for (const QRegularExpressionMatch& m : rule.globalMatch(sheet))
        lengths[m.captured(1).front()] = m.captured(2).toInt();
    return lengths;
}

// n letters W in words of `word` letters: the widest text of that length a player could type.
QString widest(int n, int word)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += (i % (word + 1) == word) ? u' ' : u'W';
    return text;
}

QByteArray row(const QString& category, const QString& question, const QString& answer)
{
    // Four answers, each as wide as the first: the last letter tells them apart.
    QStringList answers;
    for (QChar last : {u'W', u'M', u'Ä', u'Ö'})
        answers << answer.chopped(1) + last;
    return (QStringLiteral("1;%1;%2;%3\n").arg(category, question, answers.join(u';'))).toUtf8();
}

QStringList faultsOf(const QByteArray& rows, const FitTest& fits)
{
    return SetChecker::check("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n" + rows, fits).faults;
}

TEST(TemplateFit, TheLongestTextsTheTemplateAllowsPassTheCheck)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlage.xlsx"));
    ASSERT_TRUE(SetTemplate::write(path));
    std::map<QChar, int> lengths = allowedLengths(path);
    ASSERT_EQ(lengths.size(), 6u) << "Kategorie, Frage and four answers each have a length rule";
    const int category = lengths[u'B'], question = lengths[u'C'], answer = lengths[u'D'];
    for (QChar column : {u'E', u'F', u'G'})
        EXPECT_EQ(lengths[column], answer) << "every answer has the same rule";

    // The rules on "So geht's" and the sheet's warnings state the same lengths, and speak as the game does.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    SheetArchive archive(bytes);
    const QString texts = QString::fromUtf8(archive.wholePart(QStringLiteral("xl/sharedStrings.xml")))
                              + QString::fromUtf8(archive.wholePart(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(texts.contains(QStringLiteral("eine Kategorie bis %1 Zeichen, eine Antwort bis %2, eine Frage bis %3.")
                                   .arg(category).arg(answer).arg(question)));
    EXPECT_TRUE(texts.contains(QStringLiteral("Eine Antwort bis %1 Zeichen passt immer aufs Spielfeld.").arg(answer)));
    EXPECT_TRUE(texts.contains(QStringLiteral("Speichere die Tabelle")));
    EXPECT_FALSE(texts.contains(QStringLiteral(" Sie "))) << "du, not Sie";

    const FitTest fits = SetFit().test();
    QByteArray longest;
    for (int word = 1; word <= 20; ++word)
        longest += row(widest(category, category), widest(question, word), widest(answer, answer));
    const QStringList faults = faultsOf(longest, fits);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    // One W more and a field's edge is passed: the template states all that always fits.
    const QString tiere = QStringLiteral("Tiere");
    const QStringList over = faultsOf(row(widest(category + 1, 99), QStringLiteral("Wer?"), QStringLiteral("Hund"))
                                          + row(tiere, widest(question + 1, 11), QStringLiteral("Hund"))
                                          + row(tiere, QStringLiteral("Was?"), widest(answer + 1, 99)),
                                      fits);
    ASSERT_EQ(over.size(), 2 + 4) << over.join(u'\n').toStdString();
    EXPECT_TRUE(over[0].startsWith(QStringLiteral("Zeile 2: Die Kategorie ist zu lang für das Kategoriefeld:")));
    EXPECT_TRUE(over[1].startsWith(QStringLiteral("Zeile 3: Die Frage ist zu lang für das Fragefeld:")));
    EXPECT_TRUE(over[2].startsWith(QStringLiteral("Zeile 4: „Richtig“ ist zu lang für das Antwortfeld:")));
}

} // namespace

// A text too long for its field is told with how much of it fits and where the field ends.
TEST(TemplateFit, ATextTooLongIsToldWithWhatFits)
{
    const FitTest fits = SetFit().test();
    const QStringList faults = faultsOf(
        "3;Naturwissenschaften;Was ist das?;Augsburg und Regensburg;Paris;Rom;Lyon\n"
        "4;;Wie heißt die Aufzeichnung, nach der der Regisseur bei den Aufnahmen arbeitet, und wer schreibt sie "
        "gewöhnlich, bevor die Dreharbeiten beginnen, und wer bezahlt das alles am Ende?;a;b;c;d\n",
        fits);
    EXPECT_EQ(faults, QStringList({
                          QStringLiteral("Zeile 2: Die Kategorie ist zu lang für das Kategoriefeld: es passen etwa 16 Zeichen, "
                                         "„Naturwissenschaf…“"),
                          QStringLiteral("Zeile 2: „Richtig“ ist zu lang für das Antwortfeld: es passen etwa 18 Zeichen, "
                                         "„Augsburg und Regen…“"),
                          QStringLiteral("Zeile 3: Die Frage ist zu lang für das Fragefeld: es passen etwa 142 Zeichen, "
                                         "„…bevor die Dreharbeiten beginne…“"),
                      }))
        << faults.join(u'\n').toStdString();
}
