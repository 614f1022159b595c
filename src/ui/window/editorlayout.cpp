/*
 * Builds the panel in which a question set is edited and, on the review panel, the controls for
 * saving ticked rounds as a set. Pointers to the parts go into ui.editor and ui.review; what the
 * buttons do is not wired up here. The stage, the review panel and the intro panel must exist
 * before build() is called. Within the editor the panel comes first, as parent of the rest, and
 * the confirmation last, so that it lies over the buttons.
 */
#include "editorlayout.h"
#include "panelparts.h"
#include "settableview.h"
#include "stagescaling.h"
#include <QHeaderView>

namespace {

using namespace PanelParts;

// Black cells with white text as the game's lists, the chosen cell yellow, the header orange.
QString tableStyle()
{
    // The last rule reaches the line edit or combo box that opens inside a cell, because such
    // editors are descendants of the view; black on white sets them off from the cells around
    // them.
    return QStringLiteral("QTableView { background: black; color: white; gridline-color: #505050;"
                          " border: 1px solid #FF8000; selection-background-color: #FFFF00; selection-color: black; }"
                          "QHeaderView { background: black; }"
                          "QHeaderView::section { background: #202020; color: #FF8000; border: 0px; padding: 1px 3px; }"
                          "QTableCornerButton::section { background: #202020; border: 0px; }"
                          "QTableView QLineEdit, QTableView QComboBox { background: white; color: black; }");
}

SetTableView* table(QWidget* parent, const QRectF& twips)
{
    auto* view = new SetTableView(parent);
    view->setObjectName(QStringLiteral("tblFragenset"));
    view->setAccessibleName(QStringLiteral("Fragen"));
    view->setFont(arial(8.25));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); // 5,000 rows scroll without measuring
    // This starting width of a column is in pixels, unlike the twips passed to place() below.
    view->horizontalHeader()->setDefaultSectionSize(80);
    styleWhenShown(view, tableStyle());
    StageScaling::place(view, twips);
    return view;
}

// Lays out the top strip from left to right, clear of the table that starts at y = 600. The name
// field ends at 2520 + 2880 = 5400, the file kind runs from 5520 to 6720 and the back button
// starts at 7920. e.panel must already exist as the parent.
void buildTop(SetEditorScreen& e)
{
    e.heading = plainLabel(e.panel, "lblEditorName", {120, 120, 2400, 375}, Orange, arial(12, true), QStringLiteral("Neues Fragenset:"));
    e.nameBox = new QLineEdit(e.panel);
    e.nameBox->setObjectName(QStringLiteral("txtEditorName"));
    e.nameBox->setAccessibleName(QStringLiteral("Name des Fragensets"));
    e.nameBox->setFont(arial(9.75));
    e.nameBox->setMaxLength(80);
    StageScaling::place(e.nameBox, {2520, 90, 2880, 420});
    e.kindChoice = new QComboBox(e.panel);
    e.kindChoice->setObjectName(QStringLiteral("cboEditorArt"));
    e.kindChoice->setAccessibleName(QStringLiteral("Art der Datei"));
    e.kindChoice->setFont(arial(9.75));
    // The first entry added to an empty combo box becomes the current one, so .xlsx is preselected
    // until something else is chosen.
    e.kindChoice->addItems({QStringLiteral(".xlsx"), QStringLiteral(".ods"), QStringLiteral(".csv"), QStringLiteral(".tsv")});
    styleWhenShown(e.kindChoice, choiceStyle());
    StageScaling::place(e.kindChoice, {5520, 90, 1200, 420});
    e.backButton = button(e.panel, "imgEditorZurueck", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
}

// The question takes the place of the button row at the bottom of the editor. Its children are
// placed relative to the frame: "Ja" at y = 60 stands at 6060 + 60 = 6120 in the panel, level with
// the save button it covers. The frame spans the row's whole width, so none of those buttons shows
// beside it.
void buildConfirmation(SetEditorScreen& e)
{
    e.confirmation = place(new Frame(e.panel), "FrameEditorFrage", {120, 6060, 9135, 615}, false);
    e.confirmation->setAccessibleName(QStringLiteral("Fragenset bearbeiten: Frage"));
    e.confirmationText = plainLabel(e.confirmation, "lblEditorFrage", {0, 30, 6600, 555}, Pink, arial(8.25, true), QString());
    e.confirmationText->setDesignFont(arial(8.25, true), QString());
    e.confirmButton = button(e.confirmation, "imgEditorJa", {6840, 60, 1080, 495}, Picture::ButtonJa);
    e.cancelButton = button(e.confirmation, "imgEditorNein", {8040, 60, 1080, 495}, Picture::ButtonNein);
}

// The table and the list of faults stand side by side and both end at y = 5040 (600 + 4440 and 900
// + 4140). Below them come two message lines, from 5100 and from 5520, and then the buttons at
// 6120. Moving one part means checking its neighbours, since nothing here is arranged by a Qt
// layout.
void buildEditor(Elements& ui)
{
    SetEditorScreen& e = ui.editor;
    // Over the whole stage, the title band too: the table needs the room.
    e.panel = place(new Frame(ui.stage), "FrameEditor", {0, 0, 9375, 6735}, false);
    e.panel->setAccessibleName(QStringLiteral("Fragenset bearbeiten"));
    buildTop(e);
    e.table = table(e.panel, {120, 600, 6480, 4440});
    e.faultsHeading = label(e.panel, "lblEditorFehler", {6720, 600, 2535, 300}, Orange, arial(9.75, true), QStringLiteral("Keine Fehler"));
    e.faults = new QListWidget(e.panel);
    e.faults->setObjectName(QStringLiteral("lstEditorFehler"));
    e.faults->setAccessibleName(QStringLiteral("Fehler"));
    e.faults->setFont(arial(8.25));
    // The list is much narrower than the table, so a long fault wraps instead of running out of
    // view.
    e.faults->setWordWrap(true);
    styleWhenShown(e.faults, listStyle("QListWidget"));
    StageScaling::place(e.faults, {6720, 900, 2535, 4140});
    e.cellMessage = plainLabel(e.panel, "lblEditorZelle", {120, 5100, 9135, 420}, Pink, arial(8.25, true), QString());
    e.cellMessage->setDesignFont(arial(8.25, true), QString());
    e.message = plainLabel(e.panel, "lblEditorMeldung", {120, 5520, 9135, 420}, Yellow, arial(8.25), QString());
    e.message->setDesignFont(arial(8.25), QString());
    e.saveButton = button(e.panel, "imgEditorSpeichern", {120, 6120, 1680, 495}, Picture::ButtonSpeichern);
    e.saveButton->setToolTip(QStringLiteral("Speichern (Strg+S)"));
    e.addRowButton = button(e.panel, "imgEditorZeileDazu", {1920, 6120, 1680, 495}, Picture::ButtonZeileDazu);
    e.addRowButton->setToolTip(QStringLiteral("Zeile dazu (Strg+Plus)"));
    e.removeRowButton = button(e.panel, "imgEditorZeileWeg", {3720, 6120, 1680, 495}, Picture::ButtonZeileWeg);
    e.removeRowButton->setToolTip(QStringLiteral("Zeile weg (Strg+Minus)"));
    e.pictureButton = button(e.panel, "imgEditorBildWaehlen", {5520, 6120, 1680, 495}, Picture::ButtonBildWaehlen);
    e.pictureButton->setToolTip(QStringLiteral("Ein Bild für die Zeile (Strg+B); ein Bild lässt sich auch auf die Zeile ziehen"));
    // Siblings created later lie on top in Qt, so the confirmation has to be built after the
    // buttons it covers.
    buildConfirmation(e);
}

// The save button and the text savedAsSet share the left end of the panel's top strip: both start
// at x = 120 and are 3120 wide, and the button's height (60 to 555) falls within the text's (0 to
// 615). Showing both at once would overlap them. All three parts start hidden and so stay away
// until other code shows them.
void buildReviewSaving(ReviewScreen& r)
{
    r.saveAsSetButton = button(r.panel, "imgAlsFragenset", {120, 60, 3120, 495}, Picture::ButtonAlsFragenset);
    r.saveAsSetButton->setToolTip(QStringLiteral("Die angekreuzten Runden als Fragenset (Taste X oder ein Klick aufs Kästchen kreuzt die Runde an oder ab)"));
    r.saveAsSetButton->hide();
    r.savedAsSet = plainLabel(r.panel, "lblAlsFragenset", {120, 0, 3120, 615}, Pink, arial(8.25, true), QString());
    r.savedAsSet->setDesignFont(arial(8.25, true), QString());
    r.savedAsSet->hide();
    r.pickedCount = plainLabel(r.panel, "lblAngekreuzt", {6075, 60, 1785, 495}, Yellow, arial(8.25), QString());
    r.pickedCount->setDesignFont(arial(8.25), QString());
    r.pickedCount->hide();
}

} // namespace

namespace EditorLayout {

// buildEditor() has to run before stackUnder(), which uses the panel it creates. The intro panel
// must be a child of the stage as well, since stacking works between siblings.
void build(Elements& ui)
{
    buildEditor(ui);
    buildReviewSaving(ui.review);
    ui.editor.panel->stackUnder(ui.intro.panel); // over everything but the intro and the farewell
}

}
