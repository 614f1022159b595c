#pragma once
// The rules of each kind of question in a set's row: the column `Art` names the kind, and each
// kind reads `Richtig`, the wrong answers, `Einheit` and `Toleranz` its own way.
#include "questionkind.h"
#include "estimate.h"
#include "setheader.h"
#include <QList>
#include <QString>
#include <array>

namespace SetKinds {

struct Fault {
    SetHeader::Column column;
    QString what; // without the row: "„Vielleicht“ ist weder „Wahr“ noch „Falsch“"
};

struct Row {
    QuestionKind kind = QuestionKind::Choice;
    Estimate estimate;
    std::array<QString, 4> answers; // as the board shows them, the right one first
    QList<Fault> faults;
};

// The row's texts by column (trimmed, as the checker stores them).
Row read(const std::array<QString, SetHeader::ColumnCount>& texts);

}
