/*
 * Fills the editor's table with a set's document and keeps the fault list and the message for the
 * cell at hand in step with what is typed. A file goes from open() through the loader's thread to
 * loaded() and start(), while openNew() builds an empty document and calls start() directly.
 * start() makes the fit test and the live check before the model gets its document, so that a
 * change finds them ready. From then on the model's edited signal leads to recheck(), and the
 * result comes back through showFaults().
 */
#include "seteditor.h"
#include "setpictures.h"
#include "fittingpart.h"
#include "screenstate.h"
#include "setchecker.h"
#include "setlivecheck.h"
#include "settableview.h"
#include "settext.h"
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QShortcut>

namespace {

// The right answer and the three wrong ones share one field; a column with no field to fit, such
// as the picture's, gives nullopt and tellFit() leaves it alone.
std::optional<SetField> fieldOf(int column)
{
    switch (SetHeader::Column(column)) {
    case SetHeader::Question: return SetField::Question;
    case SetHeader::Category: return SetField::Category;
    case SetHeader::Right:
    case SetHeader::Wrong1:
    case SetHeader::Wrong2:
    case SetHeader::Wrong3: return SetField::Answer;
    default: return std::nullopt;
    }
}

// Each name is a neuter noun, as tellFit() sets it after "für das".
QString fieldName(SetField field)
{
    return field == SetField::Question ? QStringLiteral("Fragefeld")
           : field == SetField::Category ? QStringLiteral("Kategoriefeld")
                                         : QStringLiteral("Antwortfeld");
}

} // namespace

// ui and folder are kept as references, so both must outlive the editor.
SetEditor::SetEditor(Elements& ui, const SetFolder& folder, std::function<FitTest()> fits)
    : ui_(ui), folder_(folder), makeFits_(std::move(fits))
{
    // With one thread the files are read one after another, so their results come back in the
    // order they were asked for.
    loader_.setMaxThreadCount(1);
    // The model goes in before wire(), which connects to the table's selection model: Qt gives a
    // view a new selection model with each new model.
    ui_.editor.table->setSetModel(&model_);
    wire();
}

// Waits for the loads still running or queued, so the editor is still whole while the loader's
// thread posts to it.
SetEditor::~SetEditor() { loader_.waitForDone(); }

void SetEditor::wire()
{
    SetTableView* table = ui_.editor.table;
    connect(&model_, &SetTableModel::edited, this, &SetEditor::recheck);
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this, &SetEditor::showCell);
    connect(table, &SetTableView::typing, this, &SetEditor::tellFit);
    // Ctrl+S wherever the focus is in the editor, while a cell is typed in too.
    auto* saving = new QShortcut(QKeySequence::Save, ui_.editor.panel, this, &SetEditor::save);
    // Qt's default context is the whole window, where Ctrl+S would also act with the focus outside
    // the editor.
    saving->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ui_.editor.faults, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { goToFault(ui_.editor.faults->row(item)); });
    connect(ui_.editor.faults, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { goToFault(ui_.editor.faults->row(item)); });
}

void SetEditor::openNew()
{
    ui_.editor.heading->setCaption(QStringLiteral("Neues Fragenset:"));
    ui_.editor.nameBox->clear();
    ui_.editor.nameBox->show();
    ui_.editor.kindChoice->setCurrentIndex(0);
    ui_.editor.kindChoice->show();
    SetDocument document = SetDocument::empty(SetDocument::Kind::Xlsx);
    // One row of empty cells, as many as the header has columns, so there is a cell to type in at
    // once.
    document.rows << QStringList(document.header.size());
    // The empty path marks the set as new: targetPath() then builds the file's path from the name
    // box and the kind chosen.
    start(document, QString());
    ui_.editor.nameBox->setFocus();
}

void SetEditor::open(const QString& path)
{
    const quint64 opening = ++opening_;
    ui_.sets.message->setCaption(QStringLiteral("„%1“ wird geöffnet …").arg(QuestionSet::nameOf(path)));
    QPointer<SetEditor> self(this);
    // The loader's thread works on copies and touches none of the editor's members; the queued
    // call brings the result to loaded() on the editor's own thread.
    loader_.start([self, opening, path] {
        const SetDocumentFile::Loaded file = SetDocumentFile::load(path);
        QMetaObject::invokeMethod(
            self, [self, opening, path, file] {
                if (self)
                    self->loaded(opening, path, file);
            },
            Qt::QueuedConnection);
    });
}

// Only the last file asked for opens, and only while "Eigene Fragen" is still shown.
void SetEditor::loaded(quint64 opening, const QString& path, const SetDocumentFile::Loaded& file)
{
    // With files A and B asked for in turn, opening_ is 2. A's result sets opened_ to 1 and is
    // dropped, and opening() stays true; B's sets it to 2 and opens.
    opened_ = std::max(opened_, opening);
    if (opening != opening_ || ui_.screens->current() != Screen::Sets)
        return;
    const QString name = QuestionSet::nameOf(path);
    if (!file.fault.isEmpty()) {
        ui_.sets.message->setCaption(QStringLiteral("„%1“ lässt sich nicht bearbeiten: %2").arg(name, file.fault));
        ui_.notice->announce(ui_.sets.message->shownText());
        return;
    }
    ui_.sets.message->setCaption(QString());
    ui_.editor.heading->setCaption(QFileInfo(path).fileName());
    ui_.editor.nameBox->hide();
    ui_.editor.kindChoice->hide();
    start(file.document, path);
    ui_.editor.table->setFocus();
}

// Both ways of opening end here. The order matters: recheck() starts no check while check_ is
// null, so the model takes the document last.
void SetEditor::start(const SetDocument& document, const QString& path)
{
    // The fit test is made at the first opening and kept; tellFit() and the live check use the
    // same one.
    if (!fits_)
        fits_ = makeFits_();
    if (!check_) {
        check_ = std::make_unique<SetLiveCheck>(fits_);
        connect(check_.get(), &SetLiveCheck::checked, this, &SetEditor::showFaults);
    }
    path_ = path;
    remember(path);
    say(QString());
    ui_.editor.cellMessage->setCaption(QString());
    model_.setDocument(document);
    ui_.editor.table->spreadColumns();
    ui_.editor.table->setCurrentIndex(model_.index(0, 0));
    ui_.screens->show(Screen::SetEditor);
}

bool SetEditor::isOpen() const { return ui_.screens->isOpen(Screen::SetEditor); }

// A new set counts as changed once anything is typed, its name too.
bool SetEditor::hasUnsavedChanges() const
{
    // The stack's count includes steps already undone, so a new set typed in and emptied again by
    // undoing still counts as changed. A set with a file goes by the clean mark that write() sets.
    if (path_.isEmpty())
        return model_.undoStack().count() > 0 || !ui_.editor.nameBox->text().isEmpty();
    return !model_.undoStack().isClean();
}

bool SetEditor::checked() const { return checkedNewest_; }

void SetEditor::recheck()
{
    // Stays false until showFaults() gets a result.
    checkedNewest_ = false;
    if (!check_)
        return;
    // The fault is not shown here: a new set without a usable name is checked with no picture
    // folder, and save() is what tells the player about the name.
    QString fault;
    const QString target = targetPath(&fault);
    check_->setPictureFolder(target.isEmpty() ? QString() : SetPictures::folderBeside(target));
    check_->check(model_.document().rowsToCheck());
}

void SetEditor::showFaults(const QStringList& faults, const QList<SetFaultPlace>& places)
{
    checkedNewest_ = true;
    // Both lists must run in the same order, since goToFault() uses a row of the fault list as the
    // index into places_.
    faults_ = faults;
    places_ = places;
    model_.setFaults(places);
    ui_.editor.faults->clear();
    ui_.editor.faults->addItems(faults);
    ui_.editor.faultsHeading->setCaption(faults.isEmpty() ? QStringLiteral("Keine Fehler")
                                                          : QStringLiteral("Fehler: %1").arg(SetText::thousands(faults.size())));
    // The cell at hand may have gained or lost its fault without the selection moving, so its
    // message is written anew.
    showCell(ui_.editor.table->currentIndex());
}

// The cell at hand: its fault, for the eye and for a screen reader.
void SetEditor::showCell(const QModelIndex& index)
{
    const QString fault = index.isValid() ? model_.faultAt(index.row(), index.column()) : QString();
    ui_.editor.cellMessage->setCaption(fault.isEmpty() ? QString() : QStringLiteral("Zeile %1: %2").arg(SetDocument::lineOf(index.row())).arg(fault));
}

// A text too long for its field says so while it is typed, with how much of it fits.
void SetEditor::tellFit(const QModelIndex& index, const QString& text)
{
    const std::optional<SetField> field = fieldOf(index.column());
    if (!field)
        return;
    const int bound = *field == SetField::Question ? SetChecker::MaxTextLength : SetChecker::MaxShortTextLength;
    const QString stored = SetText::stored(text);
    // The length comes first, so the fit test is asked only about texts within the bound. An empty
    // text fits, and without a fit test the length alone decides.
    const bool fits = stored.size() <= bound && (!fits_ || stored.isEmpty() || fits_(*field, stored));
    ui_.editor.cellMessage->setCaption(
        fits ? QString()
             : QStringLiteral("Zu lang für das %1%2").arg(fieldName(*field), FittingPart::told(*field, stored, bound, fits_)));
}

void SetEditor::goToFault(int row)
{
    if (row < 0 || row >= places_.size())
        return;
    const SetFaultPlace& place = places_[row];
    const int tableRow = SetDocument::rowOf(place.line);
    if (place.line == 0 || tableRow < 0 || tableRow >= model_.rowCount())
        return;
    // Of two answers alike, the later is the one to mend.
    const int column = place.answersAlike ? model_.alikeAnswers(tableRow).last() : place.column ? int(*place.column) : 0;
    // A fault that names no column leads to the row's first cell.
    const QModelIndex cell = model_.index(tableRow, column);
    ui_.editor.table->setCurrentIndex(cell);
    ui_.editor.table->scrollTo(cell);
    ui_.editor.table->setFocus();
}

void SetEditor::say(const QString& message)
{
    ui_.editor.message->setCaption(message);
    if (!message.isEmpty())
        ui_.notice->announce(message);
}

void SetEditor::remember(const QString& path)
{
    // An empty path or a missing file leaves -1 and no time; saveAfterAsking() compares these
    // values with the file on disk.
    const QFileInfo file(path);
    fileSize_ = file.exists() ? file.size() : -1;
    fileModified_ = file.exists() ? file.lastModified() : QDateTime();
}
