#pragma once
// Pictures as the tests need them: sound ones of each kind, and hostile ones built byte by byte
// (a PNG's chunks with their checksums), so that a header may declare what its data never holds.
#include <QByteArray>

namespace TestPictures {
// A sound picture of the given kind ("png", "jpeg", "webp") and size, plain colours.
QByteArray sound(const char* kind, int width = 64, int height = 48);
// A PNG of noise, about bytes long (a picture that compresses badly).
QByteArray noisyPng(qint64 bytes);
// A PNG whose header declares width x height grey pixels of one bit, its data rows all zero:
// a few kilobytes that unpack to width * height pixels.
QByteArray declaredPng(quint32 width, quint32 height, bool withRows);
// A GIF's bytes (a picture of a kind a set may not hold).
QByteArray gif();
// An SVG's text.
QByteArray svg();
}
