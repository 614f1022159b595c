#pragma once
// The editor of a set inside the window: "Neu" opens an empty set to be named, "Bearbeiten" the
// chosen set's file, faults and all. Each change is checked at once on a thread of its own with
// the files' checker; "Speichern" (Ctrl+S) writes the set in its own kind of file, whole or not
// at all, after asking when the file was changed outside meanwhile or when sheets the editor
// does not keep would be lost; "zurück" (Esc) asks before unsaved changes are dropped.
#include "elements.h"
#include "setdocumentfile.h"
#include "setfield.h"
#include "setfolder.h"
#include "settablemodel.h"
#include <QDateTime>
#include <QObject>
#include <QThreadPool>
#include <functional>

class SetLiveCheck;

class SetEditor : public QObject {
    Q_OBJECT
public:
    // fits is asked when the editor first opens; its test must be safe on the check's thread.
    SetEditor(Elements& ui, const SetFolder& folder, std::function<FitTest()> fits);
    ~SetEditor() override;

    void openNew();                       // "Neu"
    // "Bearbeiten": the file is read on a thread of its own, within the budget of any set's file,
    // and the editor opens once it is in; a file that is no table is not opened, and says why.
    void open(const QString& path);
    bool opening() const { return opening_ > opened_; }
    void save();                          // "Speichern", Ctrl+S
    void leave();                         // "zurück", Esc
    void confirm();                       // "Ja"
    void cancel();                        // "Nein", Esc while it asks
    bool isOpen() const;
    bool hasUnsavedChanges() const;
    // Whether the newest rows' check is in.
    bool checked() const;
    SetTableModel& model() { return model_; }
    const QStringList& faults() const { return faults_; }
    // seteditorpictures.cpp: a picture for a row, chosen with "Bild wählen…" (Ctrl+B) or dropped
    // on the row. The dialog (the desktop's; the tests give their own) opens without waiting and
    // tells the file chosen, if any, when it closes.
    using PictureDialog = std::function<void(std::function<void(const QString&)> chosen)>;
    void choosePicture();
    void takePicture(int row, const QString& file);
    void setPictureDialog(PictureDialog dialog) { pictureDialog_ = std::move(dialog); }

signals:
    void saved(const QString& name); // the set's file is written: the folder's sets look different

private:
    void start(const SetDocument& document, const QString& path);
    void loaded(quint64 opening, const QString& path, const SetDocumentFile::Loaded& file);
    void wire();
    void recheck();
    void showFaults(const QStringList& faults, const QList<SetFaultPlace>& places);
    void showCell(const QModelIndex& index);
    void tellFit(const QModelIndex& index, const QString& text);
    void goToFault(int row);
    QString targetPath(QString* fault) const;
    void saveAfterAsking(int step);
    void write(const QString& path);
    void ask(const QString& question, std::function<void()> onYes);
    void say(const QString& message);
    void remember(const QString& path);
    void placePicture(int row, const QString& target, const QByteArray& bytes);

    Elements& ui_;
    const SetFolder& folder_;
    std::function<FitTest()> makeFits_;
    FitTest fits_;
    SetTableModel model_;
    std::unique_ptr<SetLiveCheck> check_;
    QStringList faults_;
    QList<SetFaultPlace> places_;
    QString path_;          // empty for a new set not yet saved
    qint64 fileSize_ = -1;  // the file as last read or written: changed outside when it differs
    QDateTime fileModified_;
    std::function<void()> onYes_;
    QThreadPool loader_;
    quint64 opening_ = 0, opened_ = 0;
    bool checkedNewest_ = true;
    PictureDialog pictureDialog_;
};
