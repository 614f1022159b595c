// Saving the editor's set and leaving it: what asks first and what is told.
#include "seteditor.h"
#include "screenstate.h"
#include "settableview.h"
#include "settext.h"
#include <QDir>
#include <QFileInfo>

namespace {

// In the order of the kind box's entries, since targetPath() uses the box's index to pick from
// here.
const SetDocument::Kind NewKinds[] = {SetDocument::Kind::Xlsx, SetDocument::Kind::Ods, SetDocument::Kind::Csv,
                                      SetDocument::Kind::Tsv};

// In the dative, as it follows "Gespeichert mit": "1 Fehler", but "3 Fehlern".
QString faultsText(qsizetype faults)
{
    return faults == 1 ? QStringLiteral("1 Fehler") : QStringLiteral("%1 Fehlern").arg(SetText::thousands(faults));
}

} // namespace

// A new set's file in the folder, by the name typed and the kind chosen; empty with a fault when
// the name is no set's name or is taken.
QString SetEditor::targetPath(QString* fault) const
{
    // A set that has a file keeps its path; the name box counts for new sets only.
    if (!path_.isEmpty())
        return path_;
    const QString name = ui_.editor.nameBox->text().trimmed();
    if (name.isEmpty() || !SetFolder::isSetName(name)) {
        *fault = name.isEmpty() ? QStringLiteral("Gib dem Fragenset zuerst einen Namen.")
                                : QStringLiteral("„%1“ taugt nicht als Name eines Fragensets.").arg(name);
        return {};
    }
    if (folder_.contains(name)) {
        *fault = QStringLiteral("Ein Fragenset „%1“ gibt es schon: wähle einen anderen Namen.").arg(name);
        return {};
    }
    // A box with nothing chosen gives index -1, which becomes 0 and so .xlsx. "Tiere" with index 2
    // gives "Tiere.csv" in the folder.
    const int kind = std::clamp(ui_.editor.kindChoice->currentIndex(), 0, int(std::size(NewKinds)) - 1);
    return QDir(folder_.path()).filePath(name + u'.' + SetDocument::suffixOf(NewKinds[kind]));
}

void SetEditor::save()
{
    // The text of a cell still being typed in has to reach the model before the document is
    // written.
    ui_.editor.table->finishEditing();
    saveAfterAsking(0);
}

// First a file changed outside since it was opened, then sheets and pictures placed in the
// table, which the editor does not keep.
void SetEditor::saveAfterAsking(int step)
{
    // step counts the questions already settled, and each "Ja" comes back here with the next one.
    // A file changed outside that also has other sheets asks at step 0, asks about the sheets at
    // step 1, goes on to the placed pictures at step 2 and is then written.
    QString fault;
    const QString path = targetPath(&fault);
    if (path.isEmpty()) {
        say(fault);
        return;
    }
    const QFileInfo file(path);
    // A new set has no earlier state to compare with, and a file deleted meanwhile is not asked
    // about: saving writes it again.
    const bool changedOutside = !path_.isEmpty() && file.exists()
                                && (file.size() != fileSize_ || file.lastModified() != fileModified_);
    if (step == 0 && changedOutside) {
        ask(QStringLiteral("„%1“ wurde außerhalb geändert, seit es hier offen ist. Trotzdem überschreiben?").arg(file.fileName()),
            [this] { saveAfterAsking(1); });
        return;
    }
    const QStringList& sheets = model_.document().otherSheets;
    // Tests for at most 1, not exactly 1: when the file was not changed outside, step 0 falls
    // through to here.
    if (step <= 1 && !sheets.isEmpty()) {
        ask(QStringLiteral("Beim Speichern gehen die anderen Blätter verloren („%1“). Trotzdem speichern?").arg(sheets.join(QStringLiteral("“, „"))),
            [this] { saveAfterAsking(2); });
        return;
    }
    const QList<int>& placed = model_.document().placedPictureLines;
    if (step <= 2 && !placed.isEmpty()) {
        QStringList lines;
        for (int line : placed)
            lines << QString::number(line);
        ask(QStringLiteral("Beim Speichern gehen die Bilder verloren, die in der Tabelle selbst liegen (Zeile %1). "
                           "Mit „Bild wählen…“ bleiben sie neben dem Fragenset. Trotzdem speichern?")
                .arg(lines.join(QStringLiteral(", "))),
            [this] { saveAfterAsking(3); });
        return;
    }
    write(path);
}

void SetEditor::write(const QString& path)
{
    // A copy, so a save that fails leaves the model's document as it was.
    SetDocument document = model_.document();
    // A new set takes its kind from the suffix that targetPath() put on the path.
    if (path_.isEmpty())
        document.kind = SetDocument::kindOf(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        say(QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        return;
    }
    const QString fault = SetDocumentFile::save(document, path);
    // Returning here leaves path_, the remembered file and the clean mark untouched: the changes
    // still count as unsaved, and a new set keeps its name box.
    if (!fault.isEmpty()) {
        say(QStringLiteral("Nicht gespeichert: %1").arg(fault));
        return;
    }
    // Has to be read before path_ is set, which ends the set's being new.
    const bool wasNew = path_.isEmpty();
    path_ = path;
    // The file's new size and time are noted, or the next save would take this one for a change
    // from outside.
    remember(path);
    model_.undoStack().setClean();
    if (wasNew) {
        ui_.editor.heading->setCaption(QFileInfo(path).fileName());
        ui_.editor.nameBox->hide();
        ui_.editor.kindChoice->hide();
    }
    // The sheets and placed pictures are gone now: the next save has nothing more to lose.
    if (!document.otherSheets.isEmpty() || !document.placedPictureLines.isEmpty()) {
        document.otherSheets.clear();
        document.placedPictureLines.clear();
        model_.setDocumentKeepingUndo(document);
    }
    const QString name = QuestionSet::nameOf(path);
    // Faults do not stop the save; the message only adds that the set is not played until they are
    // gone.
    say(faults_.isEmpty() ? QStringLiteral("Gespeichert: „%1“.").arg(name)
                          : QStringLiteral("Gespeichert mit %1: „%2“ wird erst ohne Fehler gespielt.").arg(faultsText(faults_.size()), name));
    emit saved(name);
}

void SetEditor::leave()
{
    // While a question is open, going back answers it with "Nein" and the editor stays.
    if (ui_.screens->isOpen(Screen::SetEditorQuestion)) {
        cancel();
        return;
    }
    if (!hasUnsavedChanges()) {
        ui_.screens->close(Screen::SetEditor);
        return;
    }
    // "Ja" only closes the screen; the dropped document stays in the model until start() puts in
    // the next.
    ask(QStringLiteral("Die Änderungen sind nicht gespeichert. Ohne Speichern zurück?"),
        [this] { ui_.screens->close(Screen::SetEditor); });
}

void SetEditor::ask(const QString& question, std::function<void()> onYes)
{
    // There is room for one step only: a new question replaces the one waiting.
    onYes_ = std::move(onYes);
    ui_.editor.confirmationText->setCaption(question);
    ui_.screens->show(Screen::SetEditorQuestion);
    ui_.notice->announce(question);
}

void SetEditor::confirm()
{
    // The question closes and onYes_ is emptied before the step runs, because the step may ask the
    // next question, as saveAfterAsking() does, and that one must stay open with its own step.
    ui_.screens->close(Screen::SetEditorQuestion);
    if (auto onYes = std::exchange(onYes_, nullptr))
        onYes();
}

void SetEditor::cancel()
{
    onYes_ = nullptr;
    ui_.screens->close(Screen::SetEditorQuestion);
    ui_.editor.table->setFocus();
}
