#include "estimatelayout.h"
#include "estimate.h"
#include "panelparts.h"
#include "stagescaling.h"

namespace EstimateLayout {

using namespace PanelParts;

void build(Elements& ui)
{
    EstimateScreen& e = ui.estimate;
    e.box = new QLineEdit(ui.stage);
    e.box->setObjectName(QStringLiteral("txtSchaetzung"));
    e.box->setFrame(false);
    e.box->setFont(arial(14.25));
    e.box->setAlignment(Qt::AlignCenter);
    e.box->setMaxLength(Estimate::MaxTypedLength);
    e.box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    StageScaling::place(e.box, {600, 4320, 3135, 375});
    // The answer fields' colours, with the yellow edge of the keyboard's focus.
    e.box->setStyleSheet(QStringLiteral("QLineEdit { background: #404040; color: #ffffff; border: 2px solid #404040; padding: 0px; }"
                                        "QLineEdit:focus { border: 2px solid #ffff00; }"));
    e.box->hide();
    e.unit = plainLabel(ui.stage, "lblSchaetzEinheit", {3840, 4320, 3720, 375}, White, arial(14.25), QStringLiteral("Meter"));
    e.note = plainLabel(ui.stage, "lblSchaetzHinweis", {600, 4800, 6960, 375}, Grey, arial(12),
                   QStringLiteral("Zahl eingeben, dann Enter."));
    e.jokerNote = label(ui.stage, "lblJokerHinweis", {600, 5280, 6960, 375}, Grey, arial(12),
                        QStringLiteral("Bei einer Schätzfrage gibt es keinen 50/50-Joker."), Qt::AlignHCenter);
    // Under the right number, where the bottom answers and the class's counts stand.
    e.classGuesses = place(new NumberLine(ui.stage), "nlKlasseSchaetzungen", {240, 4800, 7440, 1260}, false);
    for (QWidget* part : std::initializer_list<QWidget*>{e.box, e.unit, e.note, e.jokerNote, e.classGuesses}) {
        part->hide();
        part->stackUnder(ui.play.categoryPanel); // beneath the panels, as the stage's other parts
    }
}

}
