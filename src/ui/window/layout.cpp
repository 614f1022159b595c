/*
 * Builds the window's widgets from tables and stores a pointer to each in Elements. A row gives
 * the object name, the member that receives the pointer, the container, the box in twips, the look
 * and whether the widget starts shown; buildTables() turns rows into widgets. Panels are made
 * before what lies on them, because container() reads their pointers back from Elements.
 * Layout::build() then adds links, the name and sound boxes and the stacking order, hands over to
 * the layouts of the other screens, and makes the timers last without starting them. The widgets
 * made here have a Qt parent, which deletes them.
 */
#include "layout.h"
#include "artwork.h"
#include "stagescale.h"
#include "farewell.h"
#include "game.h"
#include "intro.h"
#include "roundview.h"
#include "soundbox.h"
#include "soundboxstyle.h"
#include "stagescaling.h"
#include "practicelayout.h"
#include "estimatelayout.h"
#include "classlayout.h"
#include "classresumelayout.h"
#include "editorlayout.h"
#include "setslayout.h"
#include "photolayout.h"
#include "statisticslayout.h"
#include "units.h"
#include <cstdint>

namespace {

// Where a row's widget is put. F2 to F9 stand for the panels Frame2 to Frame9; there is no F1,
// because Frame1 is the stage itself. A new enumerator needs a case in container(), or its rows
// land directly on the window.
enum class Parent { Window, Stage, F2, F3, F4, F5, F6, F7, F8, F9 };
// The values are Qt's own flags, so buildTables() can cast them straight to Qt::Alignment. They
// set the horizontal direction and carry no vertical flag.
enum Align : int { Left = Qt::AlignLeft, Centre = Qt::AlignHCenter, Right = Qt::AlignRight };
// Bit flags: 1 is bold, 2 is underlined, and 3 is both at once. styledArial() tests the bits
// singly, so a further style needs a free bit, such as 4, and not the next number.
enum Style : int { Plain = 0, Bold = 1, Underlined = 2, BoldUnderlined = 3 };
// Unscoped and based on bool, so a row's value passes to make() as its bool argument without a
// cast, while the tables still read as words.
enum Shown : bool { Hidden = false, Visible = true };
// Marks a label without a background. It is 64 bits wide so that it can't equal a colour:
// 0xFFFFFFFF stored here is 4294967295, not -1. Black, 0x00000000, is a real background too, as
// the question text uses it, so 0 could not serve as the mark.
constexpr std::int64_t Transparent = -1;

// A plain function that returns a reference to a pointer inside Elements. Because it is a
// reference, "r.slot(ui) = widget" fills the member itself. The member's type must be exactly T*,
// so a row that names a member of another type does not compile.
template <class T> using Slot = T*& (*)(Elements&);
// Expands to the first two fields of a row: the object name as text and the slot function. The
// text is taken as written, so lblInfo[0] gives the object name "lblInfo[0]", brackets included;
// code that looks widgets up by name must use the same spelling. The lambda captures nothing,
// which is what lets it turn into a plain function pointer, and "auto&" keeps it from returning a
// copy of the pointer.
#define EL(id, member) #id, [](Elements& e) -> auto& { return e.member; }

// Measures are in twips, relative to the parent; by the usual measure 15 twips are one pixel at 96
// dpi, so the stage of 9375 by 6735 is 625 by 449 pixels before any scaling. Most panels start
// near the stage's lower edge: with a top of 6360, just 375 twips of a panel lie inside the stage.
// Nothing in the building steps here moves them up.
struct FrameRow { const char* name; Slot<Frame> slot; Parent parent; double left, top, width, height; Shown shown; };
// fore is a plain 32-bit colour, while back is wider to leave room for Transparent. points may be
// a fraction, such as 14.25. text is UTF-8 and may be empty, either because a caption follows
// later in buildLinksAndTips() or because the label starts without one.
struct LabelRow {
    const char* name; Slot<Label> slot; Parent parent; double left, top, width, height;
    std::uint32_t fore; std::int64_t back; double points; int style; Align align; const char* text; Shown shown;
};
// Unlike a picture box, an image has no background colour of its own in the table and is not
// raised by stack(), so it stays below the child panels of its container.
struct ImageRow { const char* name; Slot<Image> slot; Parent parent; double left, top, width, height; Picture picture; Shown shown; };
// back matters most where there is no picture: Picture2 has Picture::None and is a plain coloured
// surface. It starts 80 twips further left and higher than Picture1 (8080 and 1960 against 8160
// and 2040) and stands before it in the table, so it shows as an edge behind the time bar.
struct PictureBoxRow { const char* name; Slot<PictureBox> slot; Parent parent; double left, top, width, height; std::uint32_t back; Picture picture; Shown shown; };
// Holds two end points instead of a box. There is no parent, colour or visibility, because
// buildTables() puts the lines on the stage, gives them LineColour and starts them hidden.
struct LineRow { const char* name; Slot<Line> slot; double x1, y1, x2, y2; };

// Panels, bottom to top; the stage's child windows stack in this order (Frame8 on top).
const FrameRow Frames[] = {
    {EL(Frame1, stage), Parent::Window, 0, 0, 9375, 6735, Visible},
    {EL(Frame2, play.categoryPanel), Parent::Stage, 0, 6360, 9375, 4335, Visible},
    {EL(Frame3, newGame.panel), Parent::Stage, 720, 6360, 9375, 5175, Hidden},
    {EL(Frame4, highscore.panel), Parent::Stage, 2280, 6480, 9375, 5415, Hidden},
    {EL(Frame5, rules.panel), Parent::Stage, 4800, 6480, 9375, 5055, Hidden},
    {EL(Frame6, info.panel), Parent::Stage, 4560, 6360, 9375, 5055, Hidden},
    {EL(Frame9, review.panel), Parent::Stage, 0, 6480, 9375, 5055, Hidden},
    {EL(Frame7, intro.panel), Parent::Stage, 6240, 6360, 9375, 6735, Visible},
    {EL(Frame8, farewell.panel), Parent::Stage, 7920, 6360, 9375, 5055, Hidden},
};

// Picture boxes, bottom to top within their container.
const PictureBoxRow PictureBoxes[] = {
    {EL(Picture2, play.timeBarBack), Parent::Stage, 8080, 1960, 1140, 3990, 0x0000FF00, Picture::None, Hidden},
    {EL(Picture1, play.timeBar), Parent::Stage, 8160, 2040, 975, 3915, 0x00000000, Picture::TimeBanner, Hidden},
    {EL(Picture3, intro.logo), Parent::F7, 840, 1200, 7575, 3495, 0x00000000, Picture::Logo, Visible},
    {EL(Picture4, intro.presents), Parent::F7, 1680, 1440, 6015, 3015, 0x00000000, Picture::Praesentiert, Hidden},
    {EL(Picture5, intro.slogan), Parent::F7, 1560, 1320, 6135, 3135, 0x00000000, Picture::Slogan, Hidden},
    {EL(Picture6, intro.gameTitle), Parent::F7, 1560, 1440, 6015, 3015, 0x00000000, Picture::GameTitle, Hidden},
    {EL(Picture7, farewell.logo), Parent::F8, 1080, 840, 7575, 3495, 0x00000000, Picture::Logo, Visible},
};

// Some rows share one place and take turns: the eight titles have the same box, and
// playAgainButton, hidden at first, stands where startButton is. If you move one, move its
// partners. The verdict marks follow the answer fields by index: field 0 ends at 600 + 3135 = 3735
// and its mark starts 60 further on, at 3795; the mark is 285 high in a row of 375, so it sits 45
// below the field's top, at 4365.
const ImageRow Images[] = {
    // Stage: title band, result pictures, stripe, jokers and menu.
    {EL(Titel1, welcome.titles[0]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel1, Hidden},
    {EL(Titel2, welcome.titles[1]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel2, Hidden},
    {EL(Titel3, welcome.titles[2]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel3, Hidden},
    {EL(Titel4, welcome.titles[3]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel4, Hidden},
    {EL(Titel5, welcome.titles[4]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel5, Hidden},
    {EL(Titel6, welcome.titles[5]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel6, Hidden},
    {EL(Titel7, welcome.titles[6]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel7, Hidden},
    {EL(Titel8, welcome.titles[7]), Parent::Stage, 1920, 120, 5475, 1530, Picture::Titel8, Hidden},
    {EL(Image38, play.rosette), Parent::Stage, 120, 240, 1080, 1785, Picture::Rosette, Hidden},
    {EL(Image32, play.rightVerdict), Parent::Stage, 2640, 2520, 3615, 1320, Picture::Richtig, Hidden},
    {EL(Image33, play.wrongVerdict), Parent::Stage, 2640, 2520, 3615, 1320, Picture::Falsch, Hidden},
    {EL(Image21, play.stripe), Parent::Stage, 7920, 4545, 900, 15, Picture::Stripe, Visible},
    {EL(Image37, play.balloons), Parent::Stage, 7800, 2040, 1665, 2580, Picture::Balloons, Hidden},
    {EL(Image28, play.leftJoker), Parent::Stage, 120, 6000, 1140, 615, Picture::Joker, Hidden},
    {EL(Image29, play.rightJoker), Parent::Stage, 6960, 6000, 1140, 615, Picture::Joker, Hidden},
    {EL(Image26, welcome.highscoreButton), Parent::Stage, 240, 5520, 1980, 975, Picture::ButtonHighscore, Visible},
    {EL(Image22, welcome.startButton), Parent::Stage, 3720, 5520, 1980, 1005, Picture::ButtonStart, Visible},
    {EL(Image30, welcome.playAgainButton), Parent::Stage, 3720, 5520, 1980, 990, Picture::ButtonNochMal, Hidden},
    {EL(Image34, welcome.infoButton), Parent::Stage, 7320, 5520, 390, 930, Picture::ButtonInfo, Visible},
    {EL(Image25, welcome.rulesButton), Parent::Stage, 7680, 5520, 1380, 495, Picture::ButtonRegeln, Visible},
    {EL(Image23, welcome.endButton), Parent::Stage, 7680, 6000, 1380, 495, Picture::ButtonEnde, Visible},
    {EL(VerdictMark1, play.verdictMarks[0]), Parent::Stage, 3795, 4365, 285, 285, Picture::TickMark, Hidden},
    {EL(VerdictMark2, play.verdictMarks[1]), Parent::Stage, 7635, 4365, 285, 285, Picture::TickMark, Hidden},
    {EL(VerdictMark3, play.verdictMarks[2]), Parent::Stage, 3795, 5325, 285, 285, Picture::TickMark, Hidden},
    {EL(VerdictMark4, play.verdictMarks[3]), Parent::Stage, 7635, 5325, 285, 285, Picture::TickMark, Hidden},
    {EL(Image39, welcome.reviewButton), Parent::Stage, 5820, 5760, 1380, 495, Picture::ButtonRueckblick, Hidden},
    // Frame2: the category pictures of rounds 1 to 20.
    {EL(Image1, play.categoryPictures[0]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category1, Hidden},
    {EL(Image2, play.categoryPictures[1]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category2, Hidden},
    {EL(Image3, play.categoryPictures[2]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category3, Hidden},
    {EL(Image4, play.categoryPictures[3]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category4, Hidden},
    {EL(Image5, play.categoryPictures[4]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category5, Hidden},
    {EL(Image6, play.categoryPictures[5]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category6, Hidden},
    {EL(Image7, play.categoryPictures[6]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category7, Hidden},
    {EL(Image8, play.categoryPictures[7]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category8, Hidden},
    {EL(Image9, play.categoryPictures[8]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category9, Hidden},
    {EL(Image10, play.categoryPictures[9]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category10, Hidden},
    {EL(Image11, play.categoryPictures[10]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category11, Hidden},
    {EL(Image12, play.categoryPictures[11]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category12, Hidden},
    {EL(Image13, play.categoryPictures[12]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category13, Hidden},
    {EL(Image14, play.categoryPictures[13]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category14, Hidden},
    {EL(Image15, play.categoryPictures[14]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category15, Hidden},
    {EL(Image16, play.categoryPictures[15]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category16, Hidden},
    {EL(Image17, play.categoryPictures[16]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category17, Hidden},
    {EL(Image18, play.categoryPictures[17]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category18, Hidden},
    {EL(Image19, play.categoryPictures[18]), Parent::F2, 1560, 960, 5715, 2520, Picture::Category19, Hidden},
    {EL(Image20, play.categoryPictures[19]), Parent::F2, 1560, 960, 5715, 2535, Picture::Category20, Hidden},
    // Buttons on the panels.
    {EL(Image24, newGame.okButton), Parent::F3, 4080, 3840, 1980, 1005, Picture::ButtonOK, Visible},
    {EL(Image27, highscore.backButton), Parent::F4, 3720, 4440, 1380, 615, Picture::ButtonZurueck, Visible},
    {EL(Image31, rules.backButton), Parent::F5, 4320, 4560, 1305, 495, Picture::ButtonZurueck, Visible},
    {EL(Image36, info.logo), Parent::F6, 5400, 840, 2850, 1620, Picture::Logo, Visible},
    {EL(Image35, info.backButton), Parent::F6, 4200, 4200, 1380, 615, Picture::ButtonZurueck, Visible},
    {EL(Image40, review.backButton), Parent::F9, 7920, 60, 1305, 495, Picture::ButtonZurueck, Visible},
};

// Index order carries meaning here. Place key, answer field and verdict mark with the same index
// belong to one slot: key 0 ends at 300 + 255 = 555, 45 left of field 0 at 600. places, points and
// names with the same index form one line of the high scores. Many captions, such as "Frage 1" or
// "1000", are just starting values. Boxes have a fixed size, so check a longer text against the
// width and height of its row.
const LabelRow Labels[] = {
    // Stage.
    {EL(Label4, play.pointsToWinCaption), Parent::Stage, 7680, 960, 1695, 615, 0x000080FF, Transparent, 12.75, Plain, Centre, "zu gewinnende Punkte:", Hidden},
    {EL(Label5, play.pointsToWin), Parent::Stage, 8040, 1560, 1215, 375, 0x000040C0, Transparent, 18, Plain, Left, "0", Hidden},
    {EL(Label2, play.roundCaption), Parent::Stage, 120, 1680, 975, 375, 0x00C0C0C0, Transparent, 14.25, Plain, Left, "Runde", Hidden},
    {EL(Label9, play.roundNumber), Parent::Stage, 1080, 1680, 375, 375, 0x00C0C0C0, Transparent, 14.25, Plain, Left, "1", Hidden},
    {EL(Label3, play.categoryCaption), Parent::Stage, 480, 2040, 1335, 375, 0x000080FF, Transparent, 14.25, Plain, Left, "Kategorie:", Hidden},
    {EL(Label6, play.categoryName), Parent::Stage, 1920, 2040, 2895, 495, 0x000040C0, Transparent, 17.25, Plain, Left, "Film", Hidden},
    {EL(Label1, play.questionText), Parent::Stage, 240, 2400, 7695, 1935, 0x00FFFFFF, 0x00000000, 20.25, Plain, Centre, "Frage 1", Visible},
    {EL(Labela, play.answerFields[0]), Parent::Stage, 600, 4320, 3135, 375, 0x00FFFFFF, 0x00404040, 14.25, Plain, Centre, "A:", Hidden},
    {EL(Labelb, play.answerFields[1]), Parent::Stage, 4440, 4320, 3135, 375, 0x00FFFFFF, 0x00404040, 14.25, Plain, Centre, "B:", Hidden},
    {EL(Labelc, play.answerFields[2]), Parent::Stage, 600, 5280, 3135, 375, 0x00FFFFFF, 0x00404040, 14.25, Plain, Centre, "C:", Hidden},
    {EL(Labeld, play.answerFields[3]), Parent::Stage, 4440, 5280, 3135, 375, 0x00FFFFFF, 0x00404040, 14.25, Plain, Centre, "D:", Hidden},
    {EL(PlaceKey1, play.placeKeys[0]), Parent::Stage, 300, 4320, 255, 255, 0x00A0A0A0, Transparent, 9.75, Bold, Right, "1", Hidden},
    {EL(PlaceKey2, play.placeKeys[1]), Parent::Stage, 4140, 4320, 255, 255, 0x00A0A0A0, Transparent, 9.75, Bold, Right, "2", Hidden},
    {EL(PlaceKey3, play.placeKeys[2]), Parent::Stage, 300, 5280, 255, 255, 0x00A0A0A0, Transparent, 9.75, Bold, Right, "3", Hidden},
    {EL(PlaceKey4, play.placeKeys[3]), Parent::Stage, 4140, 5280, 255, 255, 0x00A0A0A0, Transparent, 9.75, Bold, Right, "4", Hidden},
    {EL(Label13, play.playerName), Parent::Stage, 1320, 6120, 2775, 375, 0x00800000, Transparent, 18, Plain, Right, "Spieler", Hidden},
    {EL(Label15, play.scoreCaption), Parent::Stage, 4200, 6120, 1335, 375, 0x00C00000, Transparent, 18, Plain, Right, "Punkte:", Hidden},
    {EL(Label14, play.scoreText), Parent::Stage, 5640, 6120, 1335, 375, 0x00C00000, Transparent, 18, Plain, Left, "1000", Hidden},
    // The end screen's own line, where the answers stood: the points and the place won.
    {EL(EndResult, play.endResult), Parent::Stage, 240, 4440, 7695, 735, 0x0080C0FF, Transparent, 15.75, Plain, Centre, "", Hidden},
    // Frame2: welcome and category panel.
    {EL(Label12, welcome.greeting), Parent::F2, 840, 360, 7695, 3255, 0x000080FF, Transparent, 24, Plain, Centre, "Willkommen", Visible},
    {EL(Label49, welcome.f8Hint), Parent::F2, 1440, 3240, 6135, 495, 0x0080C0FF, Transparent, 12.75, Plain, Left, "Mit F8 wechselst du in den Vollbild- und Fenstermodus", Visible},
    {EL(Label17, play.maxPointsCaption), Parent::F2, 2040, 3720, 2895, 375, 0x00FFFFFF, Transparent, 15.75, Plain, Left, "Maximale Punktzahl:", Hidden},
    {EL(Label18, play.maxPoints), Parent::F2, 4920, 3720, 1815, 375, 0x00FFFFFF, Transparent, 15.75, Plain, Left, "60 Punkte", Hidden},
    // Frame3: new game.
    {EL(Label20, newGame.heading), Parent::F3, 120, 120, 2175, 375, 0x00C0C0C0, Transparent, 14.25, Plain, Left, "Kurze Einleitung:", Visible},
    {EL(Label22, newGame.shortRules[0]), Parent::F3, 120, 480, 9135, 975, 0x00808080, Transparent, 9.75, Plain, Left, "Das Spiel besteht aus 20 Runden, die jeweils eine andere Kategorie haben. Zudem werden die Fragen immer schwerer und ab der 10. Frage wird es dann richtig schwer. Aber es können auch schon früher schwere Fragen aufkommen, denn in jeder Runde sind auch vereinzelt schwere Fragen und wenn du Pech hast erwischt du eine.", Visible},
    {EL(Label23, newGame.shortRules[1]), Parent::F3, 120, 1440, 9135, 735, 0x00C0C0C0, Transparent, 9.75, Plain, Left, "Punkte: Die zu gewinnenden Punkte steigen mit der Schwierigkeit der Fragen. Aber du musst dich auch beeilen den jede Zehntelsekunde werden Punkte abgezogen. Also je schneller du bist, desto mehr Punkte bekommst du.", Visible},
    {EL(Label24, newGame.shortRules[2]), Parent::F3, 120, 2160, 7335, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Joker: Du hast 2 \"50/50Joker\", es werden also 2 falsche Antworten verschwinden.", Visible},
    {EL(Label25, newGame.shortRules[3]), Parent::F3, 120, 2400, 6735, 255, 0x00C0C0C0, Transparent, 9.75, Plain, Left, "Zeit: 30 Sekunden pro Frage, wenn du den Joker setzt bleibt die Zeit stehen", Visible},
    {EL(Label26, newGame.shortRules[4]), Parent::F3, 120, 2640, 7215, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Weitere und ausführlichere Informationen stehen in den Regeln, Button: \"Regeln\"", Visible},
    {EL(Label21, newGame.namePrompt), Parent::F3, 360, 3120, 4815, 375, 0x000080FF, Transparent, 17.25, Plain, Left, "Gib hier bitte deinen Namen ein:", Visible},
    // Frame4: high scores.
    {EL(lblHeadLine, highscore.heading), Parent::F4, 2400, 0, 4455, 735, 0x000080FF, Transparent, 32.25, BoldUnderlined, Centre, "Highscore", Visible},
    {EL(lblInfo[0], highscore.columnHeads[0]), Parent::F4, 2280, 960, 1335, 495, 0x00FFFFFF, Transparent, 15.75, Bold, Centre, "Platz:", Visible},
    {EL(lblInfo[1], highscore.columnHeads[1]), Parent::F4, 3720, 960, 1575, 495, 0x00FFFFFF, Transparent, 15.75, Bold, Centre, "Punkte:", Visible},
    {EL(lblInfo[2], highscore.columnHeads[2]), Parent::F4, 5520, 960, 1695, 495, 0x00FFFFFF, Transparent, 15.75, Bold, Left, "Name:", Visible},
    {EL(lblPlatz[0], highscore.places[0]), Parent::F4, 2280, 1440, 1335, 375, 0x0000FFFF, Transparent, 18, Bold, Centre, "1", Visible},
    {EL(lblPunkte[0], highscore.points[0]), Parent::F4, 3600, 1440, 1575, 375, 0x0000FFFF, Transparent, 18, Bold, Centre, "1000", Visible},
    {EL(lblName[0], highscore.names[0]), Parent::F4, 5520, 1440, 3735, 375, 0x0000FFFF, Transparent, 18, Plain, Left, "Kein Name", Visible},
    {EL(lblPlatz[1], highscore.places[1]), Parent::F4, 2280, 2040, 1335, 375, 0x000080FF, Transparent, 15.75, Bold, Centre, "2", Visible},
    {EL(lblPunkte[1], highscore.points[1]), Parent::F4, 3600, 2040, 1575, 375, 0x000080FF, Transparent, 15.75, Bold, Centre, "500", Visible},
    {EL(lblName[1], highscore.names[1]), Parent::F4, 5520, 2040, 3735, 375, 0x000080FF, Transparent, 15.75, Plain, Left, "Kein Name", Visible},
    {EL(lblPlatz[2], highscore.places[2]), Parent::F4, 2280, 2640, 1335, 375, 0x000000FF, Transparent, 14.25, Bold, Centre, "3", Visible},
    {EL(lblPunkte[2], highscore.points[2]), Parent::F4, 3600, 2640, 1575, 375, 0x000000FF, Transparent, 14.25, Bold, Centre, "100", Visible},
    {EL(lblName[2], highscore.names[2]), Parent::F4, 5520, 2640, 3735, 375, 0x000000FF, Transparent, 14.25, Plain, Left, "Kein Name", Visible},
    {EL(lblPlatz[3], highscore.places[3]), Parent::F4, 2280, 3360, 1335, 375, 0x000000C0, Transparent, 12, Bold, Centre, "4", Visible},
    {EL(lblPunkte[3], highscore.points[3]), Parent::F4, 3600, 3240, 1575, 375, 0x000000C0, Transparent, 12, Bold, Centre, "10", Visible},
    {EL(lblName[3], highscore.names[3]), Parent::F4, 5520, 3240, 3735, 375, 0x000000C0, Transparent, 12, Plain, Left, "Kein Name", Visible},
    {EL(lblPlatz[4], highscore.places[4]), Parent::F4, 2280, 3840, 1335, 375, 0x00000080, Transparent, 11.25, Bold, Centre, "5", Visible},
    {EL(lblPunkte[4], highscore.points[4]), Parent::F4, 3600, 3840, 1575, 375, 0x00000080, Transparent, 11.25, Bold, Centre, "0", Visible},
    {EL(lblName[4], highscore.names[4]), Parent::F4, 5520, 3840, 3735, 375, 0x00000080, Transparent, 11.25, Plain, Left, "Kein Name", Visible},
    // Frame5: rules.
    {EL(Label29, rules.texts[0]), Parent::F5, 3960, 0, 1575, 615, 0x000080FF, Transparent, 24, Underlined, Left, "Regeln", Visible},
    {EL(Label30, rules.texts[1]), Parent::F5, 120, 600, 1215, 375, 0x00FFFFFF, Transparent, 12, Bold, Left, "Das Spiel:", Visible},
    {EL(Label31, rules.texts[2]), Parent::F5, 1320, 600, 8055, 975, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Das \"Kolibrix\" ist ein Wissensquiz, welches aus 20 Runden besteht. Jede Runde hat eine bestimmte Kategorie. Nun ist es deine Aufgabe so weit wie möglich zu kommen, beendet ist das Spiel wenn du eine Frage falsch beantwortest. Die Fragen werden immer schwerer und so brauch man zum Schluss wohl mehr Glück als Verstand.", Visible},
    {EL(Label32, rules.texts[3]), Parent::F5, 120, 1560, 975, 375, 0x00808080, Transparent, 12, Bold, Left, "Punkte:", Visible},
    {EL(Label33, rules.texts[4]), Parent::F5, 1080, 1560, 8295, 735, 0x00808080, Transparent, 9.75, Plain, Left, "Für jede richtig beantwortete Frage gibt es Punkte. Wie viel Punkte du bekommst hängt zum einen von der Schwierigkeit der Frage ab und wie schnell du bist, denn jede Zehntelsekunde werden Punkte abgezogen.", Visible},
    {EL(Label39, rules.texts[5]), Parent::F5, 1080, 2280, 2655, 255, 0x00808080, Transparent, 9.75, Underlined, Left, "Startpunktzahl pro Runde:", Visible},
    {EL(Label34, rules.texts[6]), Parent::F5, 1080, 2520, 2655, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Runde 1-5:     60 Punkte", Visible},
    {EL(Label35, rules.texts[7]), Parent::F5, 4080, 2280, 2655, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Runde 6-10:   100 Punkte", Visible},
    {EL(Label36, rules.texts[8]), Parent::F5, 4080, 2520, 2655, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Runde 11-15: 200 Punkte", Visible},
    {EL(Label37, rules.texts[9]), Parent::F5, 6960, 2280, 2295, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Runde 16-19: 500 Punkte", Visible},
    {EL(Label38, rules.texts[10]), Parent::F5, 6960, 2520, 2415, 255, 0x00808080, Transparent, 9.75, Plain, Left, "Runde 20:      1000 Punkte", Visible},
    {EL(Label40, rules.texts[11]), Parent::F5, 120, 2760, 615, 375, 0x00FFFFFF, Transparent, 12, Bold, Left, "Zeit:", Visible},
    {EL(Label41, rules.texts[12]), Parent::F5, 720, 2760, 8655, 615, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Für jede Frage hast du 30 Sekunden Zeit. Aber wie schon gesagt jede Zehntelekunde werden Punkte abgezogen, wie viel siehst du hier:", Visible},
    {EL(Label42, rules.texts[13]), Parent::F5, 1080, 3240, 2415, 255, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Runde 1-5:    0,1 Punkte", Visible},
    {EL(Label43, rules.texts[14]), Parent::F5, 1080, 3480, 2415, 255, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Runde 6-10:  0,2 Punkte", Visible},
    {EL(Label44, rules.texts[15]), Parent::F5, 4080, 3240, 2415, 255, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Runde 11-15: 0,3 Punkte", Visible},
    {EL(Label45, rules.texts[16]), Parent::F5, 4080, 3480, 2415, 255, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Runde 16-19: 0,5 Punkte", Visible},
    {EL(Label46, rules.texts[17]), Parent::F5, 6960, 3240, 2055, 255, 0x00FFFFFF, Transparent, 9.75, Plain, Left, "Runde 20:      1 Punkt", Visible},
    {EL(Label47, rules.texts[18]), Parent::F5, 120, 3720, 735, 375, 0x00808080, Transparent, 12, Bold, Left, "Joker:", Visible},
    {EL(Label48, rules.texts[19]), Parent::F5, 960, 3720, 8415, 975, 0x00808080, Transparent, 9.75, Plain, Left, "Damit das Quiz etwas leichter wird bekommst du zwei 50/50 Joker, die jeweils zwei falsche Antworten löschen. Hast du aber bis zur letzten Frage noch einen oder zwei Joker über, so bekommst du am Ende des Quiz für jeden ungenutzten Joker 250 Punkte extra. Also überleg dir zweimal ob du ein Joker benutzt.", Visible},
    // Frame6: info.
    {EL(Label50, info.heading), Parent::F6, 3960, 120, 1815, 855, 0x00C00000, Transparent, 36, Bold, Left, "INFO", Visible},
    {EL(Label55, info.version), Parent::F6, 1560, 1080, 1095, 255, 0x000080FF, Transparent, 9.75, Plain, Left, "Version 1.1", Visible},
    {EL(Label54, info.author), Parent::F6, 1560, 1320, 3855, 495, 0x000080FF, Transparent, 9.75, Plain, Left, "Das Kolibrix wurde vom Kolibrix-Team geschrieben und ist Freeware.", Visible},
    {EL(Label53, info.copyright), Parent::F6, 1560, 1920, 2895, 255, 0x000080FF, Transparent, 9.75, Plain, Left, "(c) 2026 Kolibrix-Team", Visible},
    {EL(Label52, info.mailText), Parent::F6, 1560, 2520, 6495, 495, 0x000040C0, Transparent, 9.75, Plain, Left, "Wenn du fragen hast oder etwas zu meinen Spiel sagen willst, dann schreib mir eine E-Mail. ", Visible},
    {EL(Label51, info.mailLink), Parent::F6, 4080, 2880, 2655, 255, 0x000040C0, Transparent, 9.75, BoldUnderlined, Left, "", Visible},
    {EL(Label60, info.homepageText), Parent::F6, 1560, 3360, 3135, 255, 0x0080C0FF, Transparent, 9.75, Plain, Left, "Oder besuch mal meine Homepage", Visible},
    {EL(Label61, info.homepageLink), Parent::F6, 3360, 3720, 4095, 375, 0x0080C0FF, Transparent, 14.25, BoldUnderlined, Left, "", Visible},
    // Frame9: the look back on the last game; its rounds fill the rest of the panel.
    {EL(Label62, review.heading), Parent::F9, 3360, 0, 2655, 615, 0x000080FF, Transparent, 24, Underlined, Centre, "Rückblick", Visible},
    // Frame8: farewell.
    {EL(Label56, farewell.caption), Parent::F8, 2880, 240, 4095, 495, 0x000080FF, Transparent, 20.25, Plain, Centre, "Ein Spiel von", Visible},
    {EL(Label59, farewell.homepage), Parent::F8, 2400, 4320, 5055, 615, 0x00FF8080, Transparent, 20.25, Plain, Left, "", Visible},
};

// Frames round the four answer slots: top, bottom, right, left of each slot.
const LineRow Lines[] = {
    {EL(Line1, play.answerFrames[0]), 600, 4320, 3720, 4320}, {EL(Line2, play.answerFrames[1]), 600, 4680, 3720, 4680},
    {EL(Line3, play.answerFrames[2]), 3720, 4320, 3720, 4680}, {EL(Line4, play.answerFrames[3]), 600, 4320, 600, 4680},
    {EL(Line5, play.answerFrames[4]), 4440, 4320, 7560, 4320}, {EL(Line6, play.answerFrames[5]), 4440, 4680, 7560, 4680},
    {EL(Line7, play.answerFrames[6]), 7560, 4320, 7560, 4680}, {EL(Line8, play.answerFrames[7]), 4440, 4320, 4440, 4680},
    {EL(Line9, play.answerFrames[8]), 600, 5280, 3720, 5280}, {EL(Line10, play.answerFrames[9]), 600, 5640, 3720, 5640},
    {EL(Line11, play.answerFrames[10]), 3720, 5280, 3720, 5640}, {EL(Line12, play.answerFrames[11]), 600, 5280, 600, 5640},
    {EL(Line13, play.answerFrames[12]), 4440, 5280, 7560, 5280}, {EL(Line14, play.answerFrames[13]), 4440, 5640, 7560, 5640},
    {EL(Line15, play.answerFrames[14]), 7560, 5280, 7560, 5640}, {EL(Line16, play.answerFrames[15]), 4440, 5280, 4440, 5640},
};
// Shared by the sixteen lines, as LineRow has no colour field. A different colour for a single
// frame has to be set on the line after building.
constexpr std::uint32_t LineColour = 0x000080FF;

// Finds the widget a row is put on. It reads the pointer stored in ui, so the panel must have been
// built already. That is why Frame1 is the first row of Frames: the other panels ask for the
// stage, and its pointer is filled in by then.
QWidget* container(QWidget* window, const Elements& ui, Parent p)
{
    switch (p) {
    case Parent::Window: return window;
    case Parent::Stage: return ui.stage;
    case Parent::F2: return ui.play.categoryPanel;
    case Parent::F3: return ui.newGame.panel;
    case Parent::F4: return ui.highscore.panel;
    case Parent::F5: return ui.rules.panel;
    case Parent::F6: return ui.info.panel;
    case Parent::F7: return ui.intro.panel;
    case Parent::F8: return ui.farewell.panel;
    case Parent::F9: return ui.review.panel;
    }
    // Reached when the value matches no case. The switch has no default, so a compiler that checks
    // switches over enums can report an enumerator that was forgotten.
    return window;
}

// Builds the font for the labels, the review lists, the name box and the sound box. The size is
// set in points as a fraction, since rounding 14.25 or 9.75 to a whole number would change how
// much text fits into the fixed boxes.
QFont styledArial(double points, int style)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    // Whole-pixel glyph widths, as the window was laid out with: texts fit their boxes.
    f.setHintingPreference(QFont::PreferFullHinting);
    // A test of one bit: for BoldUnderlined, 3 & 1 is 1 and 3 & 2 is 2, so both are switched on;
    // for Plain both results are 0 and both are switched off.
    f.setBold(style & Bold);
    f.setUnderline(style & Underlined);
    return f;
}

// Makes one widget of type T with its name, place and visibility. T needs a constructor that takes
// the parent, and a placeTwips(). The parent owns the result, so callers keep the plain pointer
// and must not delete it. The box is relative to the parent, not to the window.
template <class T> T* make(QWidget* parent, const char* name, double l, double t, double w, double h, bool shown)
{
    auto* e = new T(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Without tracking, Qt sends move events just while a mouse button is held down. The setting
    // holds for one widget and isn't inherited by its children, so it has to be made on each
    // widget built here.
    e->setMouseTracking(true);
    e->placeTwips(l, t, w, h);
    // Also called for hidden widgets: a child hidden explicitly stays hidden when its parent is
    // shown later. A child set visible on a hidden panel appears together with that panel, which
    // is why the contents of hidden panels can be marked Visible in the tables.
    e->setVisible(shown);
    return e;
}

// Returns a timer that is set up but not running; whoever needs it has to start it. The window
// owns it. The interval is in milliseconds.
QTimer* makeTimer(QWidget* window, const char* name, int ms)
{
    auto* t = new QTimer(window);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    return t;
}

// Works through the tables in an order that matters twice: panels before their contents, because
// container() needs them, and within a container the later widget lies above the earlier one.
// Labels come first, then images, then lines, so the verdict pictures at 2640, 2520 cover the
// question text beneath them.
void buildTables(QWidget* window, Elements& ui)
{
    // The row order counts here as well, since the stage must be stored in ui before the first row
    // with Parent::Stage asks for it.
    for (const auto& r : Frames)
        r.slot(ui) = make<Frame>(container(window, ui, r.parent), r.name, r.left, r.top, r.width, r.height, r.shown);
    for (const auto& r : Labels) {
        auto* label = make<Label>(container(window, ui, r.parent), r.name, r.left, r.top, r.width, r.height, r.shown);
        label->setForeColor(bgrColor(r.fore));
        label->setOpaque(r.back != Transparent);
        // The background is set for real colours alone: cut down to 32 bits, Transparent would
        // turn into the colour 0xFFFFFFFF.
        if (r.back != Transparent)
            label->setBackColor(bgrColor(std::uint32_t(r.back)));
        label->setAlignment(Qt::Alignment(r.align));
        // The table texts are plain char strings with umlauts in UTF-8. Reading them as Latin-1,
        // as is done for the object names, would turn each umlaut into two wrong characters.
        label->setCaption(QString::fromUtf8(r.text));
        // Comes after setCaption(), because the caption is read back from the label and passed
        // along with the font. With the two lines swapped, the label would hand over the caption
        // it had before.
        label->setDesignFont(styledArial(r.points, r.style), label->caption());
        r.slot(ui) = label;
    }
    for (const auto& r : Images) {
        auto* image = make<Image>(container(window, ui, r.parent), r.name, r.left, r.top, r.width, r.height, r.shown);
        image->setPicture(r.picture);
        r.slot(ui) = image;
    }
    // The frames are drawn over the edges of the answer fields they surround.
    for (const auto& r : Lines) {
        // Starts with an empty box, as a line gets its place from setEnds(). Line1, for instance,
        // runs from 600 to 3720 at height 4320, along the top of answer field 0. That field
        // reaches to 3735, so the line lies on the field and is visible because it is created
        // after it.
        auto* line = make<Line>(ui.stage, r.name, 0, 0, 0, 0, false);
        line->setEnds(r.x1, r.y1, r.x2, r.y2);
        line->setColor(bgrColor(LineColour));
        r.slot(ui) = line;
    }
    // The rounds, and beneath them the answers of the round chosen.
    ui.review.rounds = make<ReviewList>(ui.review.panel, "lstRunden", 120, 615, 9135, 3465, true);
    ui.review.rounds->setFont(styledArial(9.75, Plain));
    // Gets a tiny box at the stage's corner and stays hidden. The tables hold no text or place for
    // it, so both have to be set before it is shown.
    ui.notice = make<Notice>(ui.stage, "Notice", 0, 0, 15, 15, false);
    // Fits under the list of rounds: the list ends at 615 + 3465 = 4080, this starts 60 lower at
    // 4140 and ends at 4995, which leaves 60 to the panel's height of 5055. If one of the two
    // grows, the other has to shrink.
    ui.review.details = make<ReviewDetails>(ui.review.panel, "lblAntworten", 120, 4140, 9135, 855, true);
    ui.review.details->setFont(styledArial(9.75, Plain));
    for (const auto& r : PictureBoxes) {
        auto* box = make<PictureBox>(container(window, ui, r.parent), r.name, r.left, r.top, r.width, r.height, r.shown);
        box->setBackColor(bgrColor(r.back));
        box->setPicture(r.picture);
        // True for one row: of the four boxes on F7 just Picture3 starts visible, and the farewell
        // logo, though the same picture, is on F8. The size is converted from twips to pixels and
        // passed with the window's pixel ratio, so a change to the row's width or height carries
        // over by itself.
        if (r.parent == Parent::F7 && r.shown) // the window's first picture: painted while the rest is built
            Artwork::paintAhead(window, r.picture, QSize(StageScale::pixels(r.width), StageScale::pixels(r.height)), window->devicePixelRatioF());
        r.slot(ui) = box;
    }
}

// The player's own texts are shown as typed; the maker's links come from one place.
void buildLinksAndTips(Elements& ui)
{
    // A name can contain "&", which in Qt captions marks an access key instead of being shown. The
    // same goes for the names in the high score list below. These labels must exist already, so
    // this runs after buildTables().
    ui.play.playerName->setShowsAccessKeys(false);
    for (Label* name : ui.highscore.names)
        name->setShowsAccessKeys(false);
    // Replaces the empty text the table gives this label; the two homepage labels that follow are
    // handled the same way. A text entered in their table rows would be overwritten here.
    ui.info.mailLink->setCaption(Maker::MailAddress);
    ui.info.homepageLink->setCaption(Maker::HomepageUrl);
    ui.farewell.homepage->setCaption(QLatin1Char(' ') + Maker::HomepageUrl);
    ui.play.leftJoker->setToolTip(QStringLiteral("Joker setzen"));
    ui.play.rightJoker->setToolTip(QStringLiteral("Joker setzen"));
}

// The name box is a plain QLineEdit without placeTwips(), so make() can't build it and its steps
// are done by hand. It stands in the same row as the prompt: both have top 3120 and height 375,
// and the prompt ends at 360 + 4815 = 5175, before the box begins at 5400.
void buildNameBox(NewGameScreen& newGame)
{
    newGame.nameBox = new QLineEdit(newGame.panel);
    newGame.nameBox->setObjectName(QStringLiteral("Text8"));
    newGame.nameBox->setFrame(false);
    newGame.nameBox->setFont(styledArial(15.75, Plain));
    StageScaling::place(newGame.nameBox, {5400, 3120, 3735, 375});
    // Holds for typed, pasted and set text alike: QLineEdit cuts off what goes beyond 20
    // characters. The preset "No Name" has 7 and stays whole.
    newGame.nameBox->setMaxLength(20);
    newGame.nameBox->setText(QStringLiteral("No Name"));
    // The style sheet also removes border and padding, so the box's whole height of 375 twips is
    // left for the 15.75 point text.
    newGame.nameBox->setStyleSheet(QStringLiteral("QLineEdit { background: #000080; color: #ffffff; border: none; padding: 0px; }"));
}

// Built by hand like the name box, on the same panel. The style is set before the palette, and the
// palette starts from the box's current one, so roles that aren't named here keep their colours.
void buildSoundBox(NewGameScreen& newGame)
{
    newGame.soundBox = new SoundBox(QStringLiteral("Sound"), newGame.panel);
    newGame.soundBox->setObjectName(QStringLiteral("Check1"));
    newGame.soundBox->setFont(styledArial(12, Plain));
    StageScaling::place(newGame.soundBox, {1800, 3840, 1095, 360});
    newGame.soundBox->setChecked(true);
    // A box with an edge and a tick that show on black, whatever the desktop's style.
    auto* soundBoxStyle = new SoundBoxStyle;
    // setStyle() does not take ownership of a style. With the box as its parent, the style lives
    // as long as the box that draws with it and is deleted along with it.
    soundBoxStyle->setParent(newGame.soundBox);
    newGame.soundBox->setStyle(soundBoxStyle);
    QPalette sound = newGame.soundBox->palette();
    sound.setColor(QPalette::Window, bgrColor(0x00000000));
    sound.setColor(QPalette::WindowText, bgrColor(0x000080FF));
    sound.setColor(QPalette::Base, bgrColor(0x00000000));
    sound.setColor(QPalette::Text, bgrColor(0x000080FF));
    // The changes above were made to a copy, so they take effect with this call. Window and Base
    // are both 0 and the two text roles both 0x000080FF, the number the answer frames use as well.
    newGame.soundBox->setPalette(sound);
}

// Child windows lie above the labels, images and lines of their container.
void stack(Elements& ui)
{
    // raise() moves a widget above its siblings, so the last one raised ends on top: walking a
    // table from first to last row gives its bottom-to-top order. Picture boxes go first and
    // panels second, so on the stage a panel covers the time bar. Boxes on F7 and F8 compete just
    // with widgets of their own panel.
    for (const auto& r : PictureBoxes)
        r.slot(ui)->raise();
    for (const auto& r : Frames)
        r.slot(ui)->raise();
    // These two are in no table, so the loops miss them. They lie on the new game panel and have
    // to end above its labels and its button.
    ui.newGame.nameBox->raise();
    ui.newGame.soundBox->raise();
}

// Fills the five timers with the intervals defined by the classes that use them, so a change of
// pace belongs there. The clock is the one that gets a precise timer type. Qt's default may be off
// by about 5 per cent, which over 30 seconds of counted ticks could add up to 1.5 seconds.
void buildTimers(QWidget* window, Timers& timers)
{
    timers.transition = makeTimer(window, "Timer1", Game::TransitionIntervalMs);
    timers.clock = makeTimer(window, "Timer2", Game::ClockIntervalMs);
    timers.clock->setTimerType(Qt::PreciseTimer); // 300 ticks are 30 s
    timers.endScreen = makeTimer(window, "Timer3", RoundView::EndScreenIntervalMs);
    timers.intro = makeTimer(window, "Timer4", Intro::TickIntervalMs);
    timers.farewell = makeTimer(window, "Timer5", Farewell::TickIntervalMs);
}

} // namespace

namespace Layout {

// build() does not use these texts: the greeting starts with the table's short "Willkommen". The
// size is part of the type, so a ninth text does not compile until the 8 is raised, while removing
// one without lowering the 8 leaves an empty string at the end and no error.
const std::array<QString, 8> WelcomeTexts = {
    QStringLiteral("Willkommen, du willst also versuchen das Fennobrax zu lösen. Viel Glück!!!"),
    QStringLiteral("Willkommen, du willst also das schwerste Quiz deines Lebens spielen? Kein Problem, aber denk dran die ersten 10 Fragen sind die Leichten. Viel Spaß!!!"),
    QStringLiteral("Herzlich Willkommen. Ich wünsch dir viel Glück beim Spiel, denn das wirst du brauchen. Viel Glück :-)"),
    QStringLiteral("Willkommen, um dieses Quiz zu lösen, brauchst du reichlich Allgemeinwissen, ohne dieses hast du keine Chance."),
    QStringLiteral("Willkommen, ich wünsch dir viel Spaß beim Spiel und die erste Frage schaffst du schon oder?"),
    QStringLiteral("Herzlich Willkommen, das Quiz ist zum Teil sehr schwer. Die erste Hälfte kann man schaffen, die Zweite nicht unbedingt und das ist auch gut so!"),
    QStringLiteral("Herzlich Willkommen. Diese Quiz hat es in sich und besonders die letzten 10 Fragen."),
    QStringLiteral("Willkommen beim schwersten Quiz was du jemals gespielt hast. Wer das Quiz schafft hat sehr viel Glück gehabt oder ist ein Genie!!!"),
};

// Call it once for a window: a second call would make a second set of widgets and overwrite the
// pointers in ui, while the first set stayed on as children. When it returns, the widgets and
// timers exist, but no signal has been connected here and no timer started.
void build(QWidget* window, Elements& ui)
{
    // Set first, because the layouts called below receive ui alone and can reach the window
    // through it.
    ui.window = window;
    buildTables(window, ui);
    buildLinksAndTips(ui);
    buildNameBox(ui.newGame);
    buildSoundBox(ui.newGame);
    // Has to follow the name box and sound box, which it raises through their pointers. The
    // layouts after it work on a stage that is already stacked: a widget they add to a container
    // starts above those raised here, and it's up to them to put it lower.
    stack(ui);
    StatisticsLayout::build(ui);
    SetsLayout::build(ui);
    PhotoLayout::build(ui);
    PracticeLayout::build(ui);
    EstimateLayout::build(ui);
    ClassLayout::build(ui);
    // A separate step from PhotoLayout::build(), so that it runs after ClassLayout::build() and
    // finds in ui what that has put there. Keep this order when adding a layout.
    PhotoLayout::buildPhonesChoice(ui);
    ClassResumeLayout::build(ui);
    EditorLayout::build(ui);
    buildTimers(window, ui.timers);
}

} // namespace Layout
