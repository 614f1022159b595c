#include "loadquestion.h"
#include "elements.h"
#include "questionbank.h"

void loadQuestion(PlayScreen& play, int QuestionNumber)
{
    const QuestionEntry* entry = QuestionBank::find(QuestionNumber);
    if (!entry)
        return;
    play.questionText->setCaption(entry->Question);
    play.answerFields[0]->setCaption(entry->AnswerA);
    play.answerFields[1]->setCaption(entry->AnswerB);
    play.answerFields[2]->setCaption(entry->AnswerC);
    play.answerFields[3]->setCaption(entry->AnswerD);
}
