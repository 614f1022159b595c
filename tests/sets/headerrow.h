#pragma once
// The header row of a set, as the tests write their files.
#include <QByteArray>

inline const QByteArray Header = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
