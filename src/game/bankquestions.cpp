#include "bankquestions.h"
#include "questionbank.h"
#include "questiondraw.h"
#include "roundtable.h"

namespace {
// The bank is written for labels that take "&" as an access key, so it doubles every "&"
// (its build-time check allows no single one); a question shows its texts as they read.
QString asShown(const QString& bankText)
{
    QString text = bankText;
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}
}

Question BankQuestions::question(int round, double u)
{
    return fromBank(QuestionDraw::draw(round, u, asked_));
}

Question BankQuestions::fromBank(int number)
{
    Question q;
    const QuestionEntry* entry = QuestionBank::find(number);
    if (!entry)
        return q;
    q.number = number;
    q.category = RoundTable::category((number - 1) / 20 + 1);
    q.text = asShown(entry->Question);
    q.answers = {asShown(entry->AnswerA), asShown(entry->AnswerB), asShown(entry->AnswerC), asShown(entry->AnswerD)};
    return q;
}
