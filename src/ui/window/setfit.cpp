#include "setfit.h"
#include "elements.h"
#include "layout.h"
#include "stagescale.h"
#include <QMutex>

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

// The sets are checked on a thread of their own while the window may check one too: a font is
// not to be used by two threads at once, so the measures take turns.
FitTest SetFit::test() const
{
    auto turns = std::make_shared<QMutex>();
    return [measures = measures_, turns](SetField field, const QString& text) {
        const QMutexLocker mine(turns.get());
        return (*measures)[std::size_t(field)].fits(text);
    };
}
