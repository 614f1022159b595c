#pragma once
// The editor of a set inside the window: over the whole stage, the set's name, a table of its
// questions, the faults beside it, what the cell at hand lacks, and the editor's buttons.
#include "frame.h"
#include "image.h"
#include "label.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

class SetTableView;

struct SetEditorScreen {
    Frame* panel = nullptr;
    Label* heading = nullptr;           // "Neues Fragenset" or the set's file name
    QLineEdit* nameBox = nullptr;       // a new set's name
    QComboBox* kindChoice = nullptr;    // a new set's kind of file: .xlsx, .ods, .csv, .tsv
    SetTableView* table = nullptr;      // one row a question, the set's columns
    Label* faultsHeading = nullptr;     // "Fehler: 3" or "Keine Fehler"
    QListWidget* faults = nullptr;      // every fault, Enter or a click goes to its cell
    Label* cellMessage = nullptr;       // the cell at hand: its fault, or how much of the text fits
    Label* message = nullptr;           // what the last step did
    Image* saveButton = nullptr;        // "Speichern" (Ctrl+S)
    Image* addRowButton = nullptr;      // "Zeile dazu"
    Image* removeRowButton = nullptr;   // "Zeile weg"
    Image* pictureButton = nullptr;     // "Bild wählen…" for the chosen row
    Image* backButton = nullptr;        // "zurück"
    Frame* confirmation = nullptr;      // leaving unsaved, overwriting a file changed outside, losing sheets
    Label* confirmationText = nullptr;
    Image* confirmButton = nullptr;     // "Ja"
    Image* cancelButton = nullptr;      // "Nein"
};
