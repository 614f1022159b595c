#pragma once
// What fits the play screen's fields: a set's question, answer or category is measured with the
// game's own fonts and boxes at window size, as a label lays it out (wrapped at its width, plain
// text), with font metrics rather than painting so that a large set is checked at once.
#include "setfield.h"
#include <QFont>
#include <array>

class Label;

class SetFit {
public:
    // Takes the fields from a stage built for the purpose at window size (factor 1), whatever
    // size the window has now. Needs the application object.
    SetFit();

    bool fits(SetField field, const QString& text) const;
    // The test for the sets' checker; it keeps its own copy of the measures.
    FitTest test() const;

private:
    struct Box {
        QFont font;
        int width = 0;
        int height = 0;
        int flags = 0;
    };
    static Box boxOf(const Label* label);
    static bool fitsBox(const Box& box, const QString& text);

    std::array<Box, 3> boxes_; // question, answer, category
};
