#include "setfit.h"
#include "elements.h"
#include "label.h"
#include "layout.h"
#include "stagescale.h"
#include <QFontMetrics>

SetFit::SetFit()
{
    const double shownFactor = StageScale::factor();
    StageScale::setFactor(1);
    QWidget stage;
    Elements ui;
    Layout::build(&stage, ui);
    boxes_ = {boxOf(ui.play.questionText), boxOf(ui.play.answerFields[0]), boxOf(ui.play.categoryName)};
    StageScale::setFactor(shownFactor);
}

SetFit::Box SetFit::boxOf(const Label* label)
{
    // A set's words are plain text: no "&" marks an access key.
    return {label->font(), label->width(), label->height(), label->textFlags() & ~int(Qt::TextShowMnemonic)};
}

// As the label fits its own design text: the lines it wraps into stand within its box, the last
// line's descent aside, and no word runs past its edge.
bool SetFit::fitsBox(const Box& box, const QString& text)
{
    const QFontMetrics metrics(box.font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width, 100000), box.flags, text);
    return needed.width() <= box.width && needed.height() - metrics.descent() <= box.height;
}

bool SetFit::fits(SetField field, const QString& text) const { return fitsBox(boxes_[std::size_t(field)], text); }

FitTest SetFit::test() const
{
    return [boxes = boxes_](SetField field, const QString& text) { return fitsBox(boxes[std::size_t(field)], text); };
}
