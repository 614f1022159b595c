/*
 * Creates the widgets of the practice and stores their pointers in ui.practice, for other code to
 * show, fill and connect. Some become children of the statistics panel, some of a panel of their
 * own, and the rest lie directly on the stage. The stage, the statistics panel, the category panel
 * and the review panel must exist before build runs, because they serve as parents or as marks for
 * the stacking order.
 */
#include "practicelayout.h"
#include "panelparts.h"
#include "stagescaling.h"

namespace {

using namespace PanelParts;

// Places inside the panel count from the panel's own corner. The list, "OK" and the back button
// share a right edge: 120 + 9135, 7560 + 1695 and 7920 + 1305 are each at or near 9255.
void buildChoicePanel(Elements& ui)
{
    PracticeScreen& p = ui.practice;
    p.choicePanel = place(new Frame(ui.stage), "Frame12", {0, 6480, 9375, 5055}, false);
    p.heading = label(p.choicePanel, "Label66", {3360, 0, 2655, 615}, Orange, arial(24, false, true), QStringLiteral("Üben"),
                      Qt::AlignHCenter);
    p.backButton = button(p.choicePanel, "imgUebenZurueck", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
    p.choices = new QListWidget(p.choicePanel);
    p.choices->setObjectName(QStringLiteral("lstUeben"));
    p.choices->setFont(arial(9.75));
    styleWhenShown(p.choices, listStyle("QListWidget"));
    StageScaling::place(p.choices, {120, 720, 9135, 3300});
    p.message = label(p.choicePanel, "lblUebenMeldung", {120, 4140, 6000, 255}, Pink, arial(8.25, true),
                      QStringLiteral("Hier gibt es gerade nichts zu üben."));
    // The text is emptied again, and ReadingOrder::shown passes over a label without text until a
    // caption is given.
    p.message->setCaption(QString());
    p.goButton = button(p.choicePanel, "imgUebenOK", {7560, 4140, 1695, 855}, Picture::ButtonOK);
}

void buildOnStage(Elements& ui)
{
    PracticeScreen& p = ui.practice;
    p.progress = label(ui.stage, "lblUebenFrage", {120, 1680, 3600, 375}, Grey, arial(14.25),
                       QStringLiteral("Üben: Frage 10 von 10"));
    // Under the board, as wide as the board: the right answer, which fits an answer field.
    p.rightAnswer = label(ui.stage, "lblUebenRichtig", {240, 5760, 6240, 375}, White, arial(14.25),
                          QStringLiteral("Richtig ist: "), Qt::AlignHCenter);
    p.rightAnswer->setShowsAccessKeys(false);
    // Three parts share the row at 5760 without touching: the right answer ends at 240 + 6240 =
    // 6480, this button runs from 6600 to 8055, and the next begins at 8100.
    p.nextButton = button(ui.stage, "imgUebenWeiter", {6600, 5760, 1455, 495}, Picture::ButtonWeiter);
    // Beside "Weiter", under the board's right edge: there through every question of a practice.
    p.quitButton = button(ui.stage, "imgUebenBeenden", {8100, 5760, 1215, 495}, Picture::ButtonBeenden);
    p.summary = label(ui.stage, "lblUebenErgebnis", {240, 2400, 7695, 1935}, White, arial(20.25),
                      QStringLiteral("10 von 10 richtig. 10 Fragen bleiben zum Üben."), Qt::AlignHCenter);
    p.againButton = button(ui.stage, "imgUebenNochMal", {1920, 4560, 1980, 990}, Picture::ButtonNochMal);
    p.endButton = button(ui.stage, "imgUebenEnde", {4440, 4800, 1305, 495}, Picture::ButtonZurueck);
    for (QWidget* part : std::initializer_list<QWidget*>{p.progress, p.rightAnswer, p.nextButton, p.quitButton, p.summary, p.againButton,
                                                          p.endButton})
    {
        // These parts have no panel that hides them together, so each is hidden by itself.
        part->hide();
        part->stackUnder(ui.play.categoryPanel); // beneath the panels, as the stage's other parts
    }
}

} // namespace

namespace PracticeLayout {

void build(Elements& ui)
{
    StatisticsScreen& s = ui.statistics;
    ui.practice.startButton = button(s.panel, "imgUeben", {2400, 4500, 1500, 495}, Picture::ButtonUeben);
    ui.practice.boxFigures = label(s.panel, "lblKaesten", {4680, 1260, 4575, 255}, Yellow, arial(8.25, true),
                                   QStringLiteral("Sitzt: 400 von 400 · Zu üben: 400"), Qt::AlignRight);
    buildChoicePanel(ui);
    buildOnStage(ui);
    // A new child starts on top of its siblings, so without this the panel would cover the review
    // panel. Both must be children of the same parent for stackUnder to work.
    ui.practice.choicePanel->stackUnder(ui.review.panel);
}

} // namespace PracticeLayout
