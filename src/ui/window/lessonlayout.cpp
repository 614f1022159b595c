#include "lessonlayout.h"
#include "classwords.h"
#include "panelparts.h"
#include "stagescaling.h"

namespace {

using namespace PanelParts;

// A choice box of the lobby, in the look of "Fragen:" on the new-game panel.
QComboBox* choice(QWidget* parent, const char* name, const QRectF& twips, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(arial(9.75));
    styleWhenShown(box, choiceStyle());
    box->addItems(items);
    StageScaling::place(box, twips);
    return box;
}

// The number of a set's questions to play, typed or stepped with the arrow keys.
QSpinBox* number(QWidget* parent, const char* name, const QRectF& twips)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(arial(9.75));
    styleWhenShown(box, QStringLiteral(
        "QSpinBox { background: #000080; color: #ffffff; border: 1px solid #ff8000; padding: 0px 2px; }"
        "QSpinBox:focus { border: 3px solid #ffff00; }"));
    box->setRange(1, 1);
    box->setAccelerated(true);
    StageScaling::place(box, twips);
    return box;
}

// A prompt in the look of the lobby's orange labels, and the label of its box to a screen reader.
QLabel* prompt(QWidget* parent, const char* name, const QRectF& twips, const QString& text, QWidget* box)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(arial(14.25));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("QLabel { color: #ff8000; background: transparent; }"));
    label->setBuddy(box);
    StageScaling::place(label, twips);
    return label;
}

} // namespace

namespace LessonLayout {

void build(Elements& ui)
{
    LessonParts& l = ui.klass.lesson;
    QWidget* lobby = ui.klass.lobby;
    // Under the names, in two rows above "Entfernen" and "Los geht's".
    // The prompts as large as the board's answers, as every text of the class screens.
    l.setRounds = number(lobby, "spnKlasseRunden", {4560, 3615, 1380, 375});
    l.bankRounds = choice(lobby, "cboKlasseRunden", {4560, 3615, 1380, 375}, {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20")});
    l.roundsPrompt = prompt(lobby, "lblKlasseRunden", {3360, 3615, 1140, 375}, QStringLiteral("Runden:"), l.bankRounds);
    l.order = choice(lobby, "cboKlasseReihenfolge", {6060, 3615, 3195, 375},
                     {QStringLiteral("der Reihe nach"), QStringLiteral("gemischt"), QStringLiteral("mit Kolibrix-Fragen auffüllen")});
    using Scoring = ClassRules::Scoring;
    l.scoring = choice(lobby, "cboKlassePunkte", {4560, 4020, 2880, 375},
                       {ClassWords::scoring(Scoring::FastAndRight), ClassWords::scoring(Scoring::RightCounts),
                        ClassWords::scoring(Scoring::NoClock)});
    l.scoringPrompt = prompt(lobby, "lblKlassePunkte", {3360, 4020, 1140, 375}, QStringLiteral("Punkte:"), l.scoring);
    l.keptRounds = label(lobby, "lblKlasseRundenFest", {4560, 3615, 4695, 375}, White, arial(14.25), QString());
    l.keptScoring = label(lobby, "lblKlassePunkteFest", {4560, 4020, 4695, 375}, White, arial(14.25), QString());
    l.keptRounds->hide();
    l.keptScoring->hide();
    l.extraTimeButton = button(lobby, "imgKlasseMehrZeit", {4920, 4440, 1455, 495}, Picture::ButtonMehrZeit);
    // Where the verdict's "Weiter" stands; shown only in a round without a clock.
    l.endRoundButton = button(ui.stage, "imgKlasseRundeBeenden", {7800, 6120, 1455, 495}, Picture::ButtonWeiter);
    l.endRoundButton->hide();
    l.endRoundButton->setAccessibleName(QStringLiteral("Runde beenden"));
    // Read by what they choose, the list of each box by the name of its box.
    const std::pair<QWidget*, const char*> named[] = {
        {l.setRounds, "Runden"}, {l.bankRounds, "Runden"}, {l.order, "Reihenfolge der Fragen"}, {l.scoring, "Punkte"}};
    for (const auto& [widget, name] : named)
        widget->setAccessibleName(QString::fromUtf8(name));
    for (QComboBox* box : {l.bankRounds, l.order, l.scoring})
        box->view()->setAccessibleName(box->accessibleName());
    l.bankRounds->setCurrentIndex(2); // 20, as a single game
    l.extraTimeButton->setToolTip(QStringLiteral("Mehr Zeit für den gewählten Mitspieler (Taste M)"));
}

} // namespace LessonLayout
