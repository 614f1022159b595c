#pragma once
// What fits the play screen's fields: a set's question, answer or category is measured with the
// game's own fonts and boxes at window size, as a label lays it out (wrapped at its width, plain
// text), with font metrics rather than painting so that a large set is checked at once.
#include "fieldmeasure.h"
#include "setfield.h"
#include <array>
#include <memory>

class SetFit {
public:
    // Takes the fields from a stage built for the purpose at window size (factor 1), whatever
    // size the window has now. Needs the application object.
    SetFit();

    bool fits(SetField field, const QString& text) const;
    // Shaped exactly, without the quick sum of letter widths.
    bool fitsExactly(SetField field, const QString& text) const;
    // The test for the sets' checker; it shares the measures and may outlive this object.
    FitTest test() const;

private:
    using Measures = std::array<FieldMeasure, 3>; // question, answer, category
    std::shared_ptr<const Measures> measures_;
};
