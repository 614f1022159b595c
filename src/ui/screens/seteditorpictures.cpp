// A picture for a row of the set, dropped on the row from a file manager or chosen with "Bild
// wählen…": it is checked as the set's pictures are (its own type, at most 2 MB, at most 4096
// pixels either way), copied into the folder beside the set that has the set's name, after
// asking when another picture of that name lies there, and named in the row's "Bild"; the row's
// "Bildtext" then opens for the words a screen reader says in its place.
#include "picturefile.h"
#include "setbudget.h"
#include "seteditor.h"
#include "setpictures.h"
#include "settableview.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The player's file, read no further than a picture may be long; only a plain file, never a
// pipe or a device that would keep the window waiting.
QByteArray readBounded(const QString& file, bool* ok)
{
    QFile in(file);
    *ok = QFileInfo(file).isFile() && in.open(QIODevice::ReadOnly);
    return *ok ? in.read(PictureFile::MaxBytes + 1) : QByteArray();
}

} // namespace

void SetEditor::choosePicture()
{
    const int row = ui_.editor.table->currentIndex().row();
    if (row < 0) {
        say(QStringLiteral("Wähle zuerst die Zeile, zu der das Bild gehört."));
        return;
    }
    if (pictureDialog_)
        pictureDialog_([this, row](const QString& file) {
            if (!file.isEmpty())
                takePicture(row, file);
        });
}

void SetEditor::takePicture(int row, const QString& file)
{
    if (row < 0 || row >= model_.rowCount())
        return;
    ui_.editor.table->finishEditing(); // a cell being typed in keeps its text
    QString fault;
    const QString target = targetPath(&fault);
    if (target.isEmpty()) {
        say(fault);
        return;
    }
    const QString name = QFileInfo(file).fileName();
    bool read = false;
    const QByteArray bytes = readBounded(file, &read);
    SetBudget budget;
    const PictureFile::Checked checked = read ? PictureFile::check(name, bytes, budget)
                                              : PictureFile::Checked{{}, QStringLiteral("„%1“ lässt sich nicht lesen.").arg(name)};
    if (!checked.fault.isEmpty()) {
        say(QStringLiteral("Bild nicht übernommen: ") + checked.fault);
        return;
    }
    const QString placed = QDir(SetPictures::folderBeside(target)).filePath(name);
    bool there = false;
    if (QFileInfo::exists(placed) && readBounded(placed, &there) != checked.bytes) {
        ask(QStringLiteral("Ein anderes Bild „%1“ liegt schon beim Fragenset. Ersetzen?").arg(name),
            [this, row, placed, bytes = checked.bytes] { placePicture(row, placed, bytes); });
        return;
    }
    placePicture(row, placed, checked.bytes);
}

void SetEditor::placePicture(int row, const QString& target, const QByteArray& bytes)
{
    QSaveFile out(target);
    if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()
        || !out.commit()) {
        say(QStringLiteral("Das Bild ließ sich nicht nach „%1“ kopieren.").arg(QFileInfo(target).path()));
        return;
    }
    const QString name = QFileInfo(target).fileName();
    model_.setData(model_.index(row, SetHeader::Picture), name, Qt::EditRole);
    const QModelIndex words = model_.index(row, SetHeader::PictureText);
    SetTableView* table = ui_.editor.table;
    table->finishEditing();
    table->setFocus();
    table->setCurrentIndex(words);
    if (model_.text(row, SetHeader::PictureText).isEmpty())
        table->edit(words);
    say(QStringLiteral("Bild „%1“ übernommen. Beschreibe es in „Bildtext“ für alle, die es nicht sehen.").arg(name));
}
