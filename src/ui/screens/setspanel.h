#pragma once
// "Eigene Fragen": the sets of questions in the folder beside the score file, read afresh each
// time the panel is shown, each with its questions and rounds or with every fault it has, or as
// being checked until its check comes in. A file
// comes in by "Importieren…" or by dropping it on the window, and only a set without a fault is
// copied in; "Vorlage speichern…" writes a set to fill in; "In Tabelle öffnen" opens a set's file
// in the desktop's program for it ("Neu" and "Bearbeiten" open the game's own editor); "Entfernen"
// asks first.
#include "elements.h"
#include "questionset.h"
#include "setfield.h"
#include "services.h"
#include "screen.h"
#include <QObject>
#include <functional>

class SetChecks;

// Where the player picks files: the desktop's file dialogs, or a test's answers.
struct SetFileDialogs {
    std::function<QString()> fileToImport;  // empty: the player cancelled
    std::function<QString()> templatePlace;
    static SetFileDialogs desktop(QWidget* parent);
};

class SetsPanel : public QObject {
    Q_OBJECT
public:
    SetsPanel(Elements& ui, SetChecks& checks, LinkOpener& links, SetFileDialogs dialogs);

    void open();                 // "Eigene Fragen" on the new-game panel
    void close();                // "zurück"
    bool isOpen() const;
    const QList<QuestionSet>& shown() const { return sets_; }

    void importFile();           // "Importieren…"
    void importFrom(const QString& path); // a file chosen or dropped on the window
    void saveTemplate();         // "Vorlage speichern…"
    void openChosenInSheet();    // "In Tabelle öffnen"
    // The chosen set's file, for "Bearbeiten"; empty when none is chosen.
    QString chosenPath() const;
    // A set written in the editor or saved from a class game: listed afresh, and chosen.
    void setSaved(const QString& name);
    void reread();               // "Neu einlesen"
    void folderChanged();        // a set saved meanwhile, in a spreadsheet or otherwise
    void askToRemove();          // "Entfernen"
    void confirm();              // "Ja"
    void cancel();               // "Nein"

signals:
    // The sets in the folder may have changed: the choice of questions reads them again.
    void setsChanged();

private:
    void import(const QString& path);
    void importChecked(const QuestionSet& set, const QByteArray& bytes, bool replace);
    void refresh(const QString& choose = QString());
    void showChosen();
    void say(const QString& message);
    const QuestionSet* chosen() const;
    void ask(const QString& question, std::function<void()> onYes);

    Elements& ui_;
    SetChecks& checks_;
    LinkOpener& links_;
    SetFileDialogs dialogs_;
    QList<QuestionSet> sets_;
    std::function<void()> onYes_;
    int imports_ = 0; // only the last file chosen comes in
};
