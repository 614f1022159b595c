#pragma once
// A picture of a set read as untrusted input. Its kind is told by its own first bytes (PNG, JPEG,
// WebP; never SVG, GIF or anything a decoder would guess at), its size and dimensions by its
// header, and its end by the marks its kind ends with, so a file cut off is refused before any
// round decodes it. A picture named in a set is looked up only inside the folder beside the set:
// no absolute path, no "..", no link followed on the way, no pipe or device waited on.
#include <QByteArray>
#include <QString>

class SetBudget;

namespace PictureFile {

inline constexpr qint64 MaxBytes = 2 * 1024 * 1024;       // one picture
inline constexpr qint64 MaxSetBytes = 20 * 1024 * 1024;   // every picture of one set
inline constexpr int MaxSide = 4096;                      // pixels, either way
// What decoding the largest allowed picture may allocate: 4096 x 4096 at four bytes a pixel.
inline constexpr int AllocationLimitMb = 64;

struct Checked {
    QByteArray bytes; // the picture, when it has no fault
    QString fault;    // "Das Bild „x.png“ lässt sich nicht lesen.", without its row
};

// The bytes of a picture called name (as the set gives it) checked.
Checked check(const QString& name, const QByteArray& bytes, SetBudget& budget);
// The picture called name read from folder (a path) and checked.
Checked read(const QString& folder, const QString& name, SetBudget& budget);
// "png", "jpeg" or "webp" by the bytes' own first bytes, else empty.
QByteArray kindOf(const QByteArray& bytes);

}
