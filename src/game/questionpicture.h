#pragma once
// A picture of a player's question: its file's bytes as they were checked (PNG, JPEG or WebP,
// within the limits of a set) and the words a screen reader says for it. Decoded only where it
// is shown, off the window's thread.
#include <QByteArray>
#include <QString>

struct QuestionPicture {
    QByteArray bytes; // empty: the question has no picture
    QString text;     // "Bildtext": what the picture shows, for those who cannot see it
    QString name;     // the file's name as the set gives it, for a fault or a title
    QByteArray kind;  // "png", "jpeg" or "webp", as its own bytes say
    QString file;     // where it lies in the folder beside the set; empty when the spreadsheet holds it

    bool isEmpty() const { return bytes.isEmpty(); }
};
