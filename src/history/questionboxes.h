#pragma once
// The boxes of the questions that have been asked, as read from the history; every other
// question is in box 0.
#include "questionbox.h"
#include "questionkey.h"
#include <QHash>

class QuestionBoxes {
public:
    int of(const QuestionKey& key) const { return boxes_.value(key, QuestionBox::NeverAsked); }
    int of(const Question& question) const { return of(QuestionKey::of(question)); }
    // Moves the question's box for one answer; the box it is in now.
    int answer(const QuestionKey& key, bool right)
    {
        return boxes_[key] = QuestionBox::after(of(key), right);
    }
    void set(const QuestionKey& key, int box) { boxes_[key] = box; }
    // The questions not in box 0, with their boxes.
    const QHash<QuestionKey, int>& asked() const { return boxes_; }

private:
    QHash<QuestionKey, int> boxes_;
};
