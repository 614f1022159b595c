#pragma once
// The folder of a player's sets: every .csv, .tsv, .xlsx and .ods in it is a set, read afresh on
// every look so that a file changed in a spreadsheet needs no restart. Only a set without faults
// comes in.
#include "questionset.h"
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <optional>

class SetFolder {
public:
    explicit SetFolder(const QString& path) : path_(path) {}
    // The folder "fragen" beside the score file.
    static QString besideScoreFile(const QString& scoreFile);
    QString path() const { return path_; }

    // Every set of the folder, checked, by name; a file whose name holds a control character is a
    // set of that one fault.
    QList<QuestionSet> sets(const FitTest& fits) const;
    // The set of that name, checked; nothing when the folder has none.
    std::optional<QuestionSet> set(const QString& name, const FitTest& fits) const;
    bool contains(const QString& name) const;

    // Every set of the folder as last checked, without checking any: a file not checked yet, or
    // changed since, is listed as being checked and added to unchecked.
    QList<QuestionSet> asChecked(QList<QFileInfo>* unchecked) const;
    // Keeps a check's result for the file as it was when the check began.
    void keep(const QFileInfo& file, const QuestionSet& set) const;

    enum class Outcome { Copied, Faulty, NameTaken, NotWritten };
    struct Imported {
        Outcome outcome;
        QuestionSet set; // as checked, with its faults; its path in the folder once copied
    };
    // Checks the file and copies it in when it has no fault. A set of the same name is replaced
    // only when asked to: otherwise the outcome is NameTaken and nothing changes.
    Imported importFile(const QString& file, const FitTest& fits, bool replace = false) const;
    // The same for a file already checked: set and bytes as read and checked.
    Imported importChecked(QuestionSet set, const QByteArray& bytes, bool replace = false) const;
    // Removes the set's file; false when there was none or it stays.
    bool remove(const QString& name) const;

    // A set's name is a plain file name: nothing that could reach beyond the folder, no control
    // character.
    static bool isSetName(const QString& name);
    // Whether the name holds a line break, a tab or another control or format character (Cc, Cf;
    // the zero-width joiner of emoji aside). Such a file is a set with one fault, never played.
    static bool hasControlCharacter(const QString& name);
    // The name as the list shows it: each control character as "�". A set is found by this name.
    static QString shownName(const QString& name);
    static QString controlCharacterFault();
    // A file whose name is not UTF-8 cannot be named to be opened: it is listed with this fault
    // alone, its name shown with "�" for each such byte.
    static QString undecodableNameFault();

private:
    bool copyPictures(const QuestionSet& set, const QString& name) const;
    QStringList filesOf(const QString& name) const;
    // A file is checked again only when it changed since it was last checked: the new-game
    // panel reads every set each time it opens, and fifty sets of 400 questions take a while.
    QuestionSet checked(const QFileInfo& file, const FitTest& fits) const;

    struct Checked {
        qint64 size = -1;
        QDateTime modified;
        QuestionSet set;
    };
    QString path_;
    mutable QHash<QString, Checked> checked_; // by the file's path
};
