// The editor of a set, opened from "Eigene Fragen", and the class game's "Als Fragenset
// speichern": each set they write is listed afresh on "Eigene Fragen" and in the box "Fragen:".
#include "kolibrix.h"
#include "repeatsaving.h"
#include "reviewpanel.h"
#include "screenstate.h"
#include "setchecks.h"
#include "seteditor.h"
#include "setspanel.h"
#include "settableview.h"
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>

namespace {

// Esc that no cell's edit took leaves the editor, as on every panel.
class EditorEscape : public QObject {
public:
    EditorEscape(QWidget* panel, std::function<void()> leave) : QObject(panel), leave_(std::move(leave))
    {
        panel->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        leave_();
        return true;
    }

private:
    std::function<void()> leave_;
};

} // namespace

void Kolibrix::wireEditor()
{
    SetChecks* checks = setChecks_.get();
    setEditor_ = std::make_unique<SetEditor>(ui, *setFolder_, [checks] { return checks->fits(); });
    repeatSaving_ = std::make_unique<RepeatSaving>(ui, *setFolder_);
    SetEditor* editor = setEditor_.get();
    SetsPanel* sets = setsPanel_.get();
    onClick(ui.sets.newButton, [editor] { editor->openNew(); });
    onClick(ui.sets.editButton, [editor, sets] {
        if (const QString path = sets->chosenPath(); !path.isEmpty())
            editor->open(path);
    });
    onClick(ui.editor.saveButton, [editor] { editor->save(); });
    onClick(ui.editor.addRowButton, [this] { ui.editor.table->addRowBelow(); });
    onClick(ui.editor.removeRowButton, [this] { ui.editor.table->removeChosenRows(); });
    onClick(ui.editor.pictureButton, [editor] { editor->choosePicture(); });
    connect(ui.editor.table, &SetTableView::pictureWanted, editor, &SetEditor::choosePicture);
    connect(ui.editor.table, &SetTableView::pictureDropped, editor, &SetEditor::takePicture);
    // The desktop's dialog, window-modal, opened without a loop of its own.
    editor->setPictureDialog([this](std::function<void(const QString&)> chosen) {
        auto* dialog = new QFileDialog(this, QStringLiteral("Bild wählen"), QDir::homePath(),
                                       QStringLiteral("Bilder (*.png *.jpg *.jpeg *.webp)"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        connect(dialog, &QFileDialog::fileSelected, this, [chosen](const QString& file) { chosen(file); });
        // The game's window takes the keys back (Ctrl+S), also where no window manager hands them on.
        connect(dialog, &QDialog::finished, this, [this] { activateWindow(); });
        dialog->open();
    });
    onClick(ui.editor.backButton, [editor] { editor->leave(); });
    onClick(ui.editor.confirmButton, [editor] { editor->confirm(); });
    onClick(ui.editor.cancelButton, [editor] { editor->cancel(); });
    new EditorEscape(ui.editor.panel, [editor] { editor->leave(); });
    connect(editor, &SetEditor::saved, sets, &SetsPanel::setSaved);

    RepeatSaving* repeat = repeatSaving_.get();
    connect(review_.get(), &ReviewPanel::classGameShown, repeat, &RepeatSaving::offer);
    connect(review_.get(), &ReviewPanel::singleGameShown, repeat, &RepeatSaving::withdraw);
    onClick(ui.review.saveAsSetButton, [repeat] { repeat->save(); });
    connect(repeat, &RepeatSaving::saved, sets, &SetsPanel::setSaved);
}
