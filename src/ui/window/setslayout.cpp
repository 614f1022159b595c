/*
 * Adds the widgets for the players' own questions to panels that already stand, and builds the
 * panel on which question sets are listed and managed. The widgets belong to their Qt parents,
 * while their pointers go into the shared Elements for the rest of the window. The new-game, play,
 * high-score, statistics and intro panels must exist before build is called, so
 * StatisticsLayout::build has to come first. Positions are in twips from the parent's corner, 15
 * to a pixel at factor 1.
 */
#include "setslayout.h"
#include "panelparts.h"
#include "stagescaling.h"

namespace {

using namespace PanelParts;

// The font has to be set before StageScaling::place, which records it as the design font; one set
// afterwards would be overwritten at the next change of the stage's factor.
QComboBox* choice(QWidget* parent, const char* name, const QRectF& twips)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(arial(9.75));
    styleWhenShown(box, choiceStyle());
    // The size hint follows a minimum of eight characters and not the longest entry, so a long
    // entry does not make the box ask for more room.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    StageScaling::place(box, twips);
    return box;
}

void buildNewGameChoice(NewGameScreen& n)
{
    // Right of "OK", under the name box and as wide; the panel ends at the stage's lower edge.
    n.questionsPrompt = label(n.panel, "lblFragen", {6240, 3720, 2895, 300}, Orange, arial(12), QStringLiteral("Fragen:"));
    // The box begins at 4020, where the prompt ends (3720 + 300), and ends at 4440, which leaves
    // 60 twips above the button.
    n.questionsChoice = choice(n.panel, "cboFragen", {6240, 4020, 2895, 420});
    n.setsButton = button(n.panel, "imgEigeneFragen", {6240, 4500, 2160, 495}, Picture::ButtonEigeneFragen);
}

// A question may come from a player's file: its texts show as written, never as access keys.
void showQuestionsAsWritten(PlayScreen& p)
{
    // The setting belongs to the field and not to the text, so it is made once here and need not
    // be repeated for each question.
    p.questionText->setShowsAccessKeys(false);
    p.categoryName->setShowsAccessKeys(false);
    for (Label* answer : p.answerFields)
        answer->setShowsAccessKeys(false);
}

// Picture and name are siblings on the category panel, not parent and child: hiding one leaves the
// other, so the two have to be shown and hidden together. The name is created second and therefore
// lies over the picture.
void buildNeutralCategory(PlayScreen& p)
{
    p.neutralCategoryPicture = place(new Image(p.categoryPanel), "imgKategorieNeutral", {1560, 960, 5715, 2535}, false);
    p.neutralCategoryPicture->setPicture(Picture::CategoryNeutral);
    // Beside the card's motif, as wide as the category's field on the play screen and two lines high.
    p.neutralCategoryName = plainLabel(p.categoryPanel, "lblKategorieNeutral", {4080, 1740, 3015, 990}, White,
                                       arial(17.25, true), QStringLiteral("Kategorie"), Qt::AlignHCenter);
    p.neutralCategoryName->setCentredInHeight(true);
    p.neutralCategoryName->hide();
}

// The frame spans 4320 to 4935 and so covers the lower row of buttons (4380 to 4875), while the
// upper row, which ends at 4275, stays in view. Positions inside count from the frame's corner,
// not the panel's.
void buildConfirmation(SetsScreen& s)
{
    s.confirmation = place(new Frame(s.panel), "FrameFragenFrage", {120, 4320, 9135, 615}, false);
    s.confirmationText = plainLabel(s.confirmation, "lblFragenFrage", {0, 30, 6600, 555}, Pink, arial(8.25, true),
                                    QStringLiteral("Das Fragenset entfernen? Die Spiele damit bleiben im Verlauf."));
    s.confirmationText->setDesignFont(arial(8.25, true), QString());
    s.confirmButton = button(s.confirmation, "imgFragenJa", {6840, 60, 1080, 495}, Picture::ButtonJa);
    s.cancelButton = button(s.confirmation, "imgFragenNein", {8040, 60, 1080, 495}, Picture::ButtonNein);
}

void buildSetsPanel(Elements& ui)
{
    SetsScreen& s = ui.sets;
    s.panel = place(new Frame(ui.stage), "Frame11", {0, 6480, 9375, 5055}, false);
    s.heading = label(s.panel, "Label65", {2640, 0, 4095, 615}, Orange, arial(24, false, true),
                      QStringLiteral("Eigene Fragen"), Qt::AlignHCenter);
    s.backButton = button(s.panel, "imgFragenZurueck", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
    s.folder = plainLabel(s.panel, "lblFragenOrdner", {120, 660, 9135, 255}, Grey, arial(8.25), QString());
    s.folder->setDesignFont(arial(8.25), QString());
    // A plain Qt widget and no Element: it goes through StageScaling::place, whose table is what
    // lets it follow the stage's factor.
    s.sets = new QListWidget(s.panel);
    s.sets->setObjectName(QStringLiteral("lstFragensets"));
    s.sets->setFont(arial(9.75));
    styleWhenShown(s.sets, listStyle("QListWidget"));
    s.sets->setWordWrap(true);
    StageScaling::place(s.sets, {120, 960, 4440, 2400});
    // Every fault of a set, as many as there are: read only, scrolling, plain text.
    s.details = new QPlainTextEdit(s.panel);
    s.details->setObjectName(QStringLiteral("txtFragensetFehler"));
    s.details->setFont(arial(8.25));
    s.details->setReadOnly(true);
    styleWhenShown(s.details, listStyle("QPlainTextEdit"));
    // The list ends at 120 + 4440 = 4560, so 120 twips stay free between the two; the right edge,
    // 4680 + 4575 = 9255, is that of the full-width lines (120 + 9135).
    StageScaling::place(s.details, {4680, 960, 4575, 2400});
    s.message = plainLabel(s.panel, "lblFragenMeldung", {120, 3420, 9135, 255}, Pink, arial(8.25, true), QString());
    s.message->setDesignFont(arial(8.25, true), QString());
    // What is done with one set above, how sets come in below.
    s.newButton = button(s.panel, "imgFragenNeu", {120, 3780, 1080, 495}, Picture::ButtonNeu);
    s.editButton = button(s.panel, "imgBearbeiten", {1320, 3780, 1560, 495}, Picture::ButtonBearbeiten);
    s.openInSheetButton = button(s.panel, "imgInTabelle", {3000, 3780, 2400, 495}, Picture::ButtonInTabelle);
    s.rereadButton = button(s.panel, "imgNeuEinlesen", {5520, 3780, 1560, 495}, Picture::ButtonNeuEinlesen);
    s.removeButton = button(s.panel, "imgEntfernen", {7800, 3780, 1455, 495}, Picture::ButtonEntfernen);
    s.importButton = button(s.panel, "imgImportieren", {120, 4380, 1800, 495}, Picture::ButtonImportieren);
    s.templateButton = button(s.panel, "imgVorlage", {2040, 4380, 2280, 495}, Picture::ButtonVorlage);
    // Comes after the buttons because Qt stacks later siblings higher; built earlier, the frame
    // would lie beneath the buttons it is to cover.
    buildConfirmation(s);
}

} // namespace

namespace SetsLayout {

void build(Elements& ui)
{
    buildNewGameChoice(ui.newGame);
    showQuestionsAsWritten(ui.play);
    buildNeutralCategory(ui.play);
    ui.highscore.questions = plainLabel(ui.highscore.panel, "lblHighscoreFragen", {1200, 690, 6975, 270}, White,
                                        arial(9.75), QStringLiteral("Kolibrix-Fragen"), Qt::AlignHCenter);
    // Fills the gap in the statistics panel's top row: the heading ends at 3360 + 2655 = 6015, the
    // box runs from 6060 to 7860, and the back button begins at 7920.
    ui.statistics.questionsChoice = choice(ui.statistics.panel, "cboStatistikFragen", {6060, 90, 1800, 420});
    buildSetsPanel(ui);
    // stackUnder orders only widgets of one parent, so this relies on the intro panel being a
    // child of the stage as well.
    ui.sets.panel->stackUnder(ui.intro.panel); // over the new-game panel, under the intro and farewell
}

} // namespace SetsLayout
