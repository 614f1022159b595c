/*
 * Builds the statistics panel from top to bottom: the choice of player and heading, a grid of
 * figures, two charts, the list of games and the row with the clear button. It also puts the
 * button for it on the high-score panel. The pointers are left in the shared Elements, and
 * contents such as players and games are not filled in here. The stage, the high-score panel and
 * the review panel must exist before build is called, and SetsLayout::build must come after it,
 * since it adds a box to this panel.
 */
#include "statisticslayout.h"
#include "panelparts.h"
#include "stagescaling.h"
#include "units.h"
#include <QHeaderView>

namespace {

using namespace PanelParts;

// As with every plain widget here, the font comes before StageScaling::place, which keeps it as
// the design font for all later factors. The box ends at 120 + 2700 = 2820, clear of the heading
// at 3360.
QComboBox* playerChoice(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cboSpieler"));
    box->setFont(arial(9.75));
    styleWhenShown(box, choiceStyle());
    StageScaling::place(box, {120, 90, 2700, 420});
    return box;
}

QTreeView* gameList(QWidget* parent)
{
    auto* list = new QTreeView(parent);
    list->setObjectName(QStringLiteral("lstSpiele"));
    list->setFont(arial(9.75));
    // The tree view serves as a flat table: no branch marks, nothing to expand, whole rows
    // selected and no editing.
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets Qt measure one row and use its height for all, which holds only as long as no row needs
    // to be taller than the others.
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // Set for the header as a whole, so it also covers columns that a model brings later; they
    // share the width between them and cannot be dragged.
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    list->header()->setSectionsClickable(false);
    styleWhenShown(list, QStringLiteral(
        "QTreeView { background: #000000; color: #ffff00; border: 1px solid #ff8000; }"
        "QTreeView::item:selected { background: #ff8000; color: #000000; }"
        "QTreeView:focus { border: 3px solid #ffff00; }"
        // No font here: the headings take the list's font, which grows with the stage.
        "QHeaderView::section { background: #000000; color: #ffffff; border: none;"
        " border-bottom: 1px solid #ff8000; }"
        "QScrollBar:vertical { background: #202020; width: 10px; }"
        "QScrollBar::handle:vertical { background: #ff8000; min-height: 16px; border-radius: 4px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }"));
    // Placing also hands the scaled font to the header, as StageScaling does for each tree view.
    // The list ends at 3360 + 1080 = 4440, exactly where the confirmation's frame begins.
    StageScaling::place(list, {120, 3360, 9135, 1080});
    return list;
}

// Over the row of buttons, "Verlauf löschen" and "Üben" included, while it asks: the question
// on one line, whole, and "Ja" and "Nein" beside it.
void buildConfirmation(StatisticsScreen& s)
{
    // Spans 4440 to 5055, the panel's full height, and so hides the clear button at 4500 to 4995.
    // A button added to the panel later would lie over the frame unless it is restacked.
    s.confirmation = place(new Frame(s.panel), "FrameLoeschen", {120, 4440, 9135, 615}, false);
    s.confirmationText = label(s.confirmation, "lblLoeschen", {0, 30, 6600, 555}, Pink, arial(8.25, true),
                               QStringLiteral("Alle Spiele aus dem Verlauf löschen? Die Highscore bleibt."));
    s.confirmButton = button(s.confirmation, "imgJa", {6840, 60, 1080, 495}, Picture::ButtonJa);
    s.cancelButton = button(s.confirmation, "imgNein", {8040, 60, 1080, 495}, Picture::ButtonNein);
}

} // namespace

namespace StatisticsLayout {

void build(Elements& ui)
{
    ui.highscore.statisticsButton = button(ui.highscore.panel, "Image41", {5400, 4440, 1620, 615}, Picture::ButtonStatistik);
    StatisticsScreen& s = ui.statistics;
    s.panel = place(new Frame(ui.stage), "Frame10", {0, 6480, 9375, 5055}, false);
    s.heading = label(s.panel, "Label63", {3360, 0, 2655, 615}, Orange, arial(24, false, true), QStringLiteral("Statistik"),
                      Qt::AlignHCenter);
    s.backButton = button(s.panel, "Image42", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
    s.playerChoice = playerChoice(s.panel);
    for (std::size_t i = 0; i < s.figures.size(); ++i) {
        // Three figures to a row, 60 twips apart: i = 4 gives column 1 and row 1, so x = 3180 and
        // y = 960. The division is done in whole numbers before the cast, which keeps a row level.
        // Two rows end at 1260, where the notice begins, so a seventh figure would run into it.
        const QRectF box(120 + double(i % 3) * 3060, 660 + double(i / 3) * 300, 3000, 300);
        s.figures[i] = label(s.panel, "lblZahl", box, Yellow, arial(9.75, true), QStringLiteral("Meist erreichte Runde: 20"));
        // Replaces the name shared by all figures with one of its own, lblZahl0 onwards, so that
        // each can be found by name.
        s.figures[i]->setObjectName(QStringLiteral("lblZahl%1").arg(i));
    }
    s.notice = label(s.panel, "lblHinweis", {120, 1260, 9135, 255}, Pink, arial(8.25),
                     QStringLiteral("Der Verlauf kann hier nicht gespeichert werden."));
    s.notice->hide();
    s.categoryChart = place(new BarChart(s.panel), "chtKategorien", {120, 1500, 5520, 1800});
    s.categoryChart->setFont(arial(8.25));
    s.categoryChart->setTitle(QStringLiteral("Richtige Antworten je Kategorie"));
    s.categoryChart->setUnit(QStringLiteral(" %"));
    s.pointsChart = place(new BarChart(s.panel), "chtPunkte", {5760, 1500, 3495, 1800});
    s.pointsChart->setFont(arial(8.25));
    s.pointsChart->setTitle(QStringLiteral("Punkte der letzten Spiele"));
    s.games = gameList(s.panel);
    s.clearButton = button(s.panel, "Image43", {120, 4500, 2160, 495}, Picture::ButtonVerlaufLoeschen);
    // Follows the clear button so that the frame is stacked above it.
    buildConfirmation(s);
    // Works only among children of one parent, so the review panel has to sit on the stage too.
    s.panel->stackUnder(ui.review.panel); // a past game's Rückblick opens over the statistics
}

} // namespace StatisticsLayout
