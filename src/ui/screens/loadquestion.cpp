/*
 * Copies a question into the play screen's labels and hands it to the photos, if there are any;
 * without text it returns first, so the board keeps what it showed.
 */
#include "loadquestion.h"
#include "elements.h"
#include "question.h"
#include "questionphotos.h"
#include "subjectcards.h"

void loadQuestion(PlayScreen& play, const Question& question)
{
    if (question.text.isEmpty())
        return;
    play.questionText->setCaption(question.text);
    play.categoryName->setCaption(question.category);
    play.neutralCategoryName->setCaption(question.category);
    play.neutralCategoryPicture->setPicture(Art::subjectCard(question.category));
    for (std::size_t i = 0; i < 4; ++i)
        play.answerFields[i]->setCaption(question.answers[i]);
    if (play.photos)
        play.photos->show(question);
}
