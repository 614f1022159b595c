#pragma once
// Where a set's pictures come from while it is checked: the folder beside the set that has the
// set's name (a row's "Bild" names a file there), and the pictures a spreadsheet places in a row.
// Each is checked as untrusted (picturefile.h), and all of a set's together stay within 20 MB;
// the bytes taken are held in the check's budget for as long as this lives.
#include "picturefile.h"
#include <QHash>

class SetBudget;

class SetPictures {
public:
    // folder: the folder beside the set; empty for none (a named picture is then missing).
    explicit SetPictures(QString folder = {});
    ~SetPictures();
    SetPictures(const SetPictures&) = delete;
    SetPictures& operator=(const SetPictures&) = delete;

    // The folder beside the set at path: "fragen/Klasse7b" for "fragen/Klasse7b.csv".
    static QString folderBeside(const QString& path);

    // A picture placed in a spreadsheet's row, with the name it has inside the file.
    void place(int line, const QString& name, const QByteArray& bytes);
    bool hasPlaced(int line) const { return placed_.contains(line); }

    // The picture of a row, the one named in its "Bild" or else the one placed in it, checked.
    PictureFile::Checked take(int line, const QString& named, SetBudget& budget);
    // The name the row's picture is known by: as named, else as the spreadsheet keeps it.
    QString nameOf(int line, const QString& named) const;

private:
    struct Placed {
        QString name;
        QByteArray bytes;
    };
    QString folder_;
    QHash<int, Placed> placed_;
    qint64 taken_ = 0;
    SetBudget* budget_ = nullptr;
};
