#pragma once
// A picture a spreadsheet places in a row (anchored to one of its cells), as the file holds it:
// not yet checked.
#include <QByteArray>
#include <QString>

struct SheetPicture {
    int line = 0;      // the row it is anchored to, as the spreadsheet numbers it
    QString name;      // its name inside the file: "image1.png"
    QByteArray bytes;
};
