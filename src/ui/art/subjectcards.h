#pragma once
// The cards of a player's own categories: a school subject or a common topic ("Mathe", "Erdkunde",
// "Tiere" …) gets a painted card of its own; any other name the neutral card. The name itself is
// never painted: it is a label over the card's right part, so it stays plain text.
#include "picture.h"
#include <QSize>
#include <QString>

class QPainter;

namespace Art {
// The card for a category named in a set, by the name's words without regard to case and accents
// (the first word that names a subject decides): Picture::CategoryNeutral when none does.
Picture subjectCard(const QString& category);
void paintSubjectCard(QPainter& p, QSize size, Picture card);
}
