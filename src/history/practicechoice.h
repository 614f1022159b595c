#pragma once
// What a practice takes its questions from: "Falsch beantwortet" (box 1), "Noch nie gefragt"
// (box 0), one of Kolibrix's categories, one set, or for the figures Kolibrix's questions and
// all questions. Sets live in files: their questions are handed in, read and checked.
//
// A practice takes up to ten of the choice's questions, the lowest boxes first and at random
// within a box. A question that sits (box 5) is never practised: a category or a set offers
// its questions in boxes 0 to 4, and when every one sits there is nothing to practise.
#include "practice.h"
#include "question.h"
#include "questionboxes.h"
#include "random.h"
#include <vector>

// The figures of a choice for Statistik: "Sitzt: n von N", "Zu üben: n".
struct BoxFigures {
    int questions = 0;  // N: the choice's questions
    int sits = 0;       // in box 5
    int toPractise = 0; // in boxes 1 to 4: asked, not yet sitting
    int neverAsked = 0; // in box 0
};

class PracticeChoice {
public:
    // The questions whose last answer was wrong, of Kolibrix's bank and of the sets given.
    static PracticeChoice wrongAnswered(const std::vector<Question>& setQuestions = {});
    // The questions never asked, of Kolibrix's bank and of the sets given.
    static PracticeChoice neverAsked(const std::vector<Question>& setQuestions = {});
    // The twenty questions of one of Kolibrix's rounds, 1 to 20.
    static PracticeChoice category(int round);
    // The questions of one set (or of several).
    static PracticeChoice set(std::vector<Question> questions);
    // Kolibrix's 400 questions; with the sets given, all questions.
    static PracticeChoice kolibrix(const std::vector<Question>& setQuestions = {});

    // Every question of the choice, whatever its box.
    const std::vector<Question>& questions() const { return questions_; }
    // Whether a question in `box` is practised.
    bool practises(int box) const { return box >= lowest_ && box <= highest_; }
    // Up to `count` questions to practise, the lowest boxes first; empty when nothing is left.
    std::vector<Question> pick(const QuestionBoxes& boxes, Random& random, int count = Practice::Size) const;
    BoxFigures figures(const QuestionBoxes& boxes) const;

private:
    PracticeChoice(std::vector<Question> questions, int lowest, int highest)
        : questions_(std::move(questions)), lowest_(lowest), highest_(highest) {}

    std::vector<Question> questions_;
    int lowest_ = 0;
    int highest_ = 0;
};
