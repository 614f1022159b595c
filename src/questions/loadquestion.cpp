/*
 * Looks up a bank entry and shows it in the five labels, in stored order; without an entry it
 * returns before touching any.
 */
#include "loadquestion.h"
#include "questionbank.h"
#include "../ui/elements.h"

void LoadQuestion(Elements& ui, int QuestionNumber)
{
    const QuestionEntry* entry = QuestionBank::find(QuestionNumber);
    if (!entry)
        return;
    ui.Label1->setCaption(entry->Question);
    ui.Labela->setCaption(entry->AnswerA);
    ui.Labelb->setCaption(entry->AnswerB);
    ui.Labelc->setCaption(entry->AnswerC);
    ui.Labeld->setCaption(entry->AnswerD);
}
