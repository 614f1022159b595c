#include "setfit.h"
#include "elements.h"
#include "layout.h"
#include "stagescale.h"

SetFit::SetFit()
{
    const double shownFactor = StageScale::factor();
    StageScale::setFactor(1);
    QWidget stage;
    Elements ui;
    Layout::build(&stage, ui);
    measures_ = std::make_shared<const Measures>(Measures{
        FieldMeasure(ui.play.questionText), FieldMeasure(ui.play.answerFields[0]), FieldMeasure(ui.play.categoryName)});
    StageScale::setFactor(shownFactor);
}

bool SetFit::fits(SetField field, const QString& text) const { return (*measures_)[std::size_t(field)].fits(text); }

bool SetFit::fitsExactly(SetField field, const QString& text) const
{
    return (*measures_)[std::size_t(field)].fitsExactly(text);
}

FitTest SetFit::test() const
{
    return [measures = measures_](SetField field, const QString& text) { return (*measures)[std::size_t(field)].fits(text); };
}
