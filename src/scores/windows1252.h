#pragma once
// The 8-bit code page of the score file. Every byte reads as one character; a character the
// code page lacks is written as "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1252 {
QString toUnicode(QByteArrayView bytes);
QByteArray fromUnicode(QStringView text);
}
