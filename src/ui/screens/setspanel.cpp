/*
 * Lists the player's own question sets with the details of the chosen one, and imports, opens and
 * removes them. refresh() takes the sets from the checks and fills the list in the same order,
 * which is how chosen() gets from the list's row to the set. An import runs from the file dialog
 * through the check to importChecked(). What needs the player's consent waits in onYes_ until
 * confirm() runs it or cancel() drops it. setsChanged tells others that the sets may differ.
 */
#include "setspanel.h"
#include "panels.h"
#include "screenstate.h"
#include "setchecks.h"
#include "settemplate.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// "1–5, 8, 10–20": the rounds a set covers, runs joined.
QString roundsText(const QList<int>& rounds)
{
    // The rounds must ascend for runs to be found. For 1, 2, 3, 8 the inner loop takes j from 0 to
    // 2 and gives "1–3", then i goes on at 3 and gives "8".
    QStringList parts;
    for (qsizetype i = 0; i < rounds.size();) {
        qsizetype j = i;
        while (j + 1 < rounds.size() && rounds[j + 1] == rounds[j] + 1)
            ++j;
        parts << (j > i ? QStringLiteral("%1–%2").arg(rounds[i]).arg(rounds[j]) : QString::number(rounds[i]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// "Runde 7" for one round, "Runden 1–5, 8" for more.
QString roundsNamed(const QList<int>& rounds)
{
    return QStringLiteral("%1 %2").arg(rounds.size() == 1 ? QStringLiteral("Runde") : QStringLiteral("Runden"),
                                       roundsText(rounds));
}

QString questionsText(int count) { return count == 1 ? QStringLiteral("1 Frage") : QStringLiteral("%1 Fragen").arg(count); }

QString faultsText(qsizetype count) { return count == 1 ? QStringLiteral("1 Fehler") : QStringLiteral("%1 Fehler").arg(count); }

const QString BeingChecked = QStringLiteral("wird geprüft …");

QString summary(const QuestionSet& set)
{
    // Asked before playable(), since a set still being checked has no verdict yet. Name and text
    // go in by one arg() call, so a set with "%2" in its name keeps it as written.
    if (set.checking)
        return QStringLiteral("%1 – %2").arg(set.name, BeingChecked);
    if (!set.playable())
        return QStringLiteral("%1 – nicht spielbar: %2").arg(set.name, faultsText(set.faults.size()));
    return QStringLiteral("%1 – %2, %3").arg(set.name, questionsText(int(set.questions.size())), roundsNamed(set.rounds()));
}

QString details(const QuestionSet& set)
{
    if (set.checking)
        return QStringLiteral("„%1“ %2").arg(set.name, BeingChecked);
    // A set that cannot be played shows its faults, one a line, in place of rounds and file.
    if (!set.playable())
        return set.faults.join(u'\n');
    QStringList lines;
    const QList<int> rounds = set.rounds();
    // The sentence needs the dative: "in Runde 7", but "in den Runden 1–5".
    lines << QStringLiteral("Spielbar: %1 in %2.")
                 .arg(questionsText(int(set.questions.size())),
                      rounds.size() == 1 ? roundsNamed(rounds) : QStringLiteral("den ") + roundsNamed(rounds));
    // A game at the computer fills the rounds the set leaves with Kolibrix's own questions; a
    // Klassenquiz only when the teacher asks it to.
    if (rounds.size() < 20)
        lines << QStringLiteral("Ein Spiel nimmt für die übrigen Runden Kolibrix' eigene Fragen.")
              << QStringLiteral("Ein Klassenquiz spielt nur die Fragen des Sets, außer mit „mit Kolibrix-Fragen auffüllen“.");
    lines << QString() << QStringLiteral("Datei: %1").arg(QDir::toNativeSeparators(set.path));
    return lines.join(u'\n');
}

// The desktop's answer to a link, by the shell's convention: above 32 it went out.
bool opened(qint32 answer) { return answer > 32; }

// The player's documents, or the home folder where there is no such folder.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace


// The dialogs are handed over as functions, so the panel can be given others in their place. They
// keep the parent's pointer, so it must live as long as they are used.
SetFileDialogs SetFileDialogs::desktop(QWidget* parent)
{
    const QString filter = QStringLiteral("Tabellen (*.xlsx *.ods *.csv *.tsv);;Alle Dateien (*)");
    return {
        [parent, filter] {
            return QFileDialog::getOpenFileName(parent, QStringLiteral("Fragenset importieren"), documentsFolder(), filter);
        },
        [parent] {
            // .xlsx first: its template refuses a round 21 as it is typed. No library of Debian's writes .ods.
            const QString start = QDir(documentsFolder()).filePath(QStringLiteral("Meine Fragen.xlsx"));
            const QString xlsx = QStringLiteral("Excel-Tabelle (*.xlsx)");
            const QString csv = QStringLiteral("CSV-Tabelle (*.csv)");
            // Goes in as the filter first chosen and comes back as the one the player left the
            // dialog with.
            QString chosen = xlsx;
            QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Vorlage speichern"), start,
                                                        xlsx + QStringLiteral(";;") + csv, &chosen);
            const QString suffix = chosen == csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
            // The suffix is added only to a name without one: "Meine Fragen" with the CSV filter
            // becomes "Meine Fragen.csv", while "Meine Fragen.txt" stays. A cancelled dialog gives
            // an empty path, which must stay empty.
            if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive) && QFileInfo(path).suffix().isEmpty())
                path += suffix;
            return path;
        },
    };
}

SetsPanel::SetsPanel(Elements& ui, SetChecks& checks, LinkOpener& links, SetFileDialogs dialogs)
    : ui_(ui), checks_(checks), links_(links), dialogs_(std::move(dialogs))
{
    connect(ui_.sets.sets, &QListWidget::currentRowChanged, this, &SetsPanel::showChosen);
    // Results that come while the panel is closed need no refresh, as open() does its own.
    connect(&checks_, &SetChecks::changed, this, [this] {
        if (isOpen())
            refresh();
    });
}

void SetsPanel::open()
{
    say(QString());
    refresh();
    ui_.sets.folder->setCaption(QStringLiteral("Ordner: %1").arg(QDir::toNativeSeparators(checks_.folder().path())));
    ui_.sets.panel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::Sets);
}

void SetsPanel::close() { ui_.screens->close(Screen::Sets); }

bool SetsPanel::isOpen() const { return ui_.screens->isOpen(Screen::Sets); }

// The folder is looked at afresh: a set changed in a spreadsheet meanwhile is checked again. A
// list that stays as it was is left alone, so the player's place in it and in its text stays.
void SetsPanel::refresh(const QString& choose)
{
    QListWidget* list = ui_.sets.sets;
    // The name is copied before sets_ is replaced below, because chosen() points into it. The row
    // number would not do, as sets may have come or gone.
    const QString before = chosen() ? chosen()->name : QString();
    const QList<QuestionSet> now = checks_.sets();
    QStringList lines;
    for (const QuestionSet& set : now)
        lines << summary(set);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // The lines the player sees are what is compared; a name to choose forces the list to be
    // filled again.
    const bool same = lines == shown && choose.isEmpty();
    // Taken over even when the lines match, since a set can differ in what its line does not show.
    sets_ = now;
    if (same) {
        // With no sets the empty list matches from the start, so the hint for an empty folder has
        // to be shown here.
        if (sets_.isEmpty())
            showChosen();
        return;
    }
    // Clearing and filling would signal passing rows as chosen; with the signals held back,
    // showChosen() runs once, at the end.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(lines);
    // When the wanted name is not in the list the first row is chosen, and -1 when there are no
    // sets.
    int row = sets_.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < sets_.size(); ++i)
        if (sets_[i].name == (choose.isEmpty() ? before : choose))
            row = int(i);
    list->setCurrentRow(row);
    showChosen();
}

// Null when nothing is chosen. The pointer leads into sets_ and holds only until the next
// refresh(), so what a later answer needs is copied from it first.
const QuestionSet* SetsPanel::chosen() const
{
    const int row = ui_.sets.sets->currentRow();
    return row >= 0 && row < sets_.size() ? &sets_[row] : nullptr;
}

void SetsPanel::showChosen()
{
    const QuestionSet* set = chosen();
    // Without a chosen set there are two cases: no sets at all, which shows how to get some, and
    // sets with none chosen, which leaves the text empty.
    if (!set) {
        ui_.sets.details->setPlainText(sets_.isEmpty() ? QStringLiteral(
                                           "Noch keine eigenen Fragen. „Vorlage speichern…“ schreibt eine Tabelle zum "
                                           "Ausfüllen, „Importieren…“ holt sie herein.")
                                                     : QString());
        return;
    }
    ui_.sets.details->setPlainText(details(*set));
}

// Without a message the line is not there at all: a screen reader meets no empty text.
void SetsPanel::say(const QString& message)
{
    ui_.sets.message->setCaption(message);
    ui_.sets.message->setVisible(!message.isEmpty());
}

void SetsPanel::importFile()
{
    // A dialog not set counts as one cancelled: both give an empty path, and nothing happens.
    const QString path = dialogs_.fileToImport ? dialogs_.fileToImport() : QString();
    if (!path.isEmpty())
        importFrom(path);
}

void SetsPanel::importFrom(const QString& path)
{
    // The panel has to be open before the check starts, since import() drops a result that finds
    // it closed.
    if (!isOpen())
        open();
    import(path);
}

// The file is checked on the checks' thread; its result is taken only while the panel is open
// and no other file was chosen meanwhile.
void SetsPanel::import(const QString& path)
{
    // Each import takes a number. With A as 1 and B as 2, A's result finds imports_ at 2 and is
    // dropped, whichever check ends first.
    const int mine = ++imports_;
    say(QStringLiteral("„%1“ %2").arg(QuestionSet::nameOf(path), BeingChecked));
    checks_.checkFile(path, [this, mine](const QuestionSet& set, const QByteArray& bytes) {
        // An open question turns the result away too: importChecked() may ask one itself, which
        // would replace the step waiting in onYes_.
        if (mine == imports_ && isOpen() && !ui_.screens->isOpen(Screen::SetQuestion))
            importChecked(set, bytes, false);
    });
}

void SetsPanel::importChecked(const QuestionSet& checked, const QByteArray& bytes, bool replace)
{
    // The first call comes with replace false. If the name is taken, "Ja" calls again with the
    // same checked set and bytes and replace true, so the file is not read a second time.
    const SetFolder::Imported in = checks_.folder().importChecked(checked, bytes, replace);
    const QuestionSet& set = in.set;
    switch (in.outcome) {
    case SetFolder::Outcome::Faulty:
        say(QStringLiteral("„%1“ wurde nicht übernommen: %2.").arg(set.name, faultsText(set.faults.size())));
        // The choice is cleared before the faults are written: the change of row calls
        // showChosen(), which would otherwise overwrite them.
        ui_.sets.sets->setCurrentRow(-1);
        ui_.sets.details->setPlainText(set.faults.join(u'\n'));
        return;
    case SetFolder::Outcome::NameTaken:
        // The set and its bytes are captured as copies, because the answer comes after this call
        // has returned.
        ask(QStringLiteral("Ein Fragenset „%1“ gibt es schon. Ersetzen?").arg(set.name),
            [this, checked, bytes] { importChecked(checked, bytes, true); });
        return;
    case SetFolder::Outcome::NotWritten:
        say(QStringLiteral("„%1“ konnte nicht in den Ordner kopiert werden.").arg(set.name));
        return;
    case SetFolder::Outcome::Copied:
        // Passing the name makes the imported set the chosen one.
        refresh(set.name);
        say(QStringLiteral("„%1“ wurde übernommen: %2.").arg(set.name, questionsText(int(set.questions.size()))));
        emit setsChanged();
        return;
    }
}

void SetsPanel::saveTemplate()
{
    const QString path = dialogs_.templatePlace ? dialogs_.templatePlace() : QString();
    // A cancelled dialog ends without a message.
    if (path.isEmpty())
        return;
    say(SetTemplate::write(path) ? QStringLiteral("Die Vorlage steht in %1.").arg(QDir::toNativeSeparators(path))
                                       : QStringLiteral("Die Vorlage konnte nicht geschrieben werden."));
}

// Where the desktop has no program for the file, the player is told and may look at the folder,
// to open the file with a program of their choice.
void SetsPanel::openChosenInSheet()
{
    const QuestionSet* set = chosen();
    // Ends here when nothing is chosen or when the desktop took the file; only a refusal leads to
    // the question.
    if (!set || opened(links_.openUrl(QUrl::fromLocalFile(set->path).toString())))
        return;
    // Copied now, as the set may be gone from sets_ by the time the player answers.
    const QString folder = QFileInfo(set->path).absolutePath();
    ask(QStringLiteral("Für „%1“ ist kein Programm eingerichtet, das die Datei öffnet. Den Ordner zeigen?").arg(set->name),
        [this, folder] {
            if (!opened(links_.openUrl(QUrl::fromLocalFile(folder).toString())))
                say(QStringLiteral("Der Ordner lässt sich nicht zeigen. Er liegt hier: %1").arg(QDir::toNativeSeparators(folder)));
        });
}

void SetsPanel::reread()
{
    refresh();
    say(QStringLiteral("Neu eingelesen."));
    emit setsChanged();
}

// Empty when no set is chosen.
QString SetsPanel::chosenPath() const
{
    const QuestionSet* set = chosen();
    return set ? set->path : QString();
}

void SetsPanel::setSaved(const QString& name)
{
    // The saved set becomes the chosen one. With the panel closed only the signal goes out, since
    // open() reads the sets anew.
    if (isOpen())
        refresh(name);
    emit setsChanged();
}

void SetsPanel::folderChanged()
{
    if (isOpen())
        refresh();
    emit setsChanged();
}

void SetsPanel::askToRemove()
{
    const QuestionSet* set = chosen();
    if (!set)
        return;
    // The question is about this name, whatever the list has chosen by the time it is answered.
    const QString name = set->name;
    ask(QStringLiteral("„%1“ entfernen? Die Spiele damit bleiben im Verlauf.").arg(name), [this, name] {
        say(checks_.folder().remove(name) ? QStringLiteral("„%1“ wurde entfernt.").arg(name)
                                 : QStringLiteral("„%1“ konnte nicht entfernt werden.").arg(name));
        // Runs whether or not the removal worked. A removed set's name is no longer found, so the
        // choice goes to the first row.
        refresh();
        emit setsChanged();
    });
}

void SetsPanel::ask(const QString& question, std::function<void()> onYes)
{
    // One step can wait at a time; the next question replaces it.
    onYes_ = std::move(onYes);
    ui_.sets.confirmationText->setCaption(question);
    ui_.screens->show(Screen::SetQuestion);
}

void SetsPanel::confirm()
{
    // The question is closed and its step taken out of onYes_ before it runs, so a step that asks
    // again keeps its own question and answer.
    ui_.screens->close(Screen::SetQuestion);
    if (auto yes = std::exchange(onYes_, nullptr))
        yes();
}

void SetsPanel::cancel()
{
    // The waiting step is dropped along with what it had captured, such as an import's bytes.
    onYes_ = nullptr;
    ui_.screens->close(Screen::SetQuestion);
}
