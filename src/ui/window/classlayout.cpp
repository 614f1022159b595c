#include "classlayout.h"
#include "classteamslayout.h"
#include "lessonlayout.h"
#include "nameitems.h"
#include "namelabel.h"
#include "panelparts.h"
#include "stagescaling.h"

namespace {

using namespace PanelParts;

// A list of the players' names: plain text as typed, never anything else, each cut to fit.
QListWidget* nameList(QWidget* parent, const char* name, const QRectF& twips, double points, bool bold = true)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(arial(points, bold));
    styleWhenShown(list, listStyle("QListWidget"));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NameItems::install(list);
    StageScaling::place(list, twips);
    return list;
}

// A line with a player's name in it, as typed, cut to fit before the points would be pushed away.
NameLabel* nameLabel(QWidget* parent, const char* name, const QRectF& twips, std::uint32_t colour, const QFont& font,
                     const QString& designText)
{
    auto* l = place(new NameLabel(parent), name, twips);
    l->setForeColor(bgrColor(colour));
    l->setShowsAccessKeys(false);
    l->setCaption(designText);
    l->setDesignFont(font, designText);
    return l;
}

void buildLobby(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.lobby = place(new Frame(ui.stage), "FrameKlasse", {0, 1680, 9375, 5055}, false);
    k.heading = label(k.lobby, "lblKlasse", {2640, 0, 4095, 615}, Orange, arial(24, false, true),
                      QStringLiteral("Klassenquiz"), Qt::AlignHCenter);
    k.backButton = button(k.lobby, "imgKlasseZurueck", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
    // The code as large as the panel lets it be beside the words below it and the box "Bilder auf
    // den Handys" under them: a phone reads it across a classroom.
    k.qrCode = place(new QrCode(k.lobby), "qrKlasse", {120, 660, 2340, 2340});
    k.hint = label(k.lobby, "lblKlasseHinweis", {120, 3060, 3120, 1350}, Grey, arial(14.25),
                   QStringLiteral("Handy ins selbe WLAN, Code scannen oder die Adresse öffnen."));
    k.address = plainLabel(k.lobby, "lblKlasseAdresse", {3360, 660, 5895, 375}, White, arial(14.25),
                           QStringLiteral("http://192.168.100.100:8640/?code=ABCDEF"));
    k.code = plainLabel(k.lobby, "lblKlasseCode", {3360, 1080, 5895, 735}, Yellow, arial(30, true),
                        QStringLiteral("Raumcode: WWWWWW"));
    k.playerCount = label(k.lobby, "lblKlasseAnzahl", {3360, 1860, 5895, 375}, Orange, arial(14.25),
                          QStringLiteral("100 Mitspieler"));
    k.players = nameList(k.lobby, "lstKlasse", {3360, 2280, 3000, 1275}, 14.25); // the lesson's choices below, the teams beside
    k.removeButton = button(k.lobby, "imgKlasseEntfernen", {3360, 4440, 1455, 495}, Picture::ButtonEntfernen);
    k.goButton = button(k.lobby, "imgLosGehts", {7320, 4440, 1935, 495}, Picture::ButtonLosGehts);
}

// On the game's board: the answered line where the player's score stands in a game, the pause
// over the category, the bars under the answer fields, the five best where the question stood.
void buildOnBoard(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.answered = label(ui.stage, "lblKlasseGeantwortet", {240, 6120, 7695, 495}, White, arial(18),
                       QStringLiteral("100 von 100 haben geantwortet."), Qt::AlignHCenter);
    // The seconds left, large enough to read from the back of the room, where the single game's
    // title band leaves room; "Anna kommt zurück?" takes this place while it asks.
    k.countdown = label(ui.stage, "lblKlasseCountdown", {120, 120, 1785, 1455}, Yellow, arial(60, true),
                        QStringLiteral("30"), Qt::AlignHCenter);
    k.paused = label(ui.stage, "lblKlassePause", {4920, 1680, 3015, 495}, Yellow, arial(18, true),
                     QStringLiteral("Pause (P)"), Qt::AlignRight);
    // Two lines of the question above the five best.
    k.question = plainLabel(ui.stage, "lblKlasseFrage", {240, 2010, 7695, 660}, White, arial(14.25),
                            QStringLiteral("Frage"), Qt::AlignHCenter);
    for (std::size_t i = 0; i < k.topFive.size(); ++i)
        k.topFive[i] = nameLabel(ui.stage, qPrintable(QStringLiteral("lblKlasseBeste%1").arg(i + 1)),
                                 {480, 2680 + 325.0 * double(i), 7215, 325}, i == 0 ? Yellow : White,
                                 arial(14.25, i == 0), QStringLiteral("5. Abcdefghij – 10000,0 Punkte (+1000,0)"));
    // Under each answer's field, as wide as it, in the gap to the next row.
    for (std::size_t i = 0; i < k.counts.size(); ++i)
        k.counts[i] = place(new CountBar(ui.stage), "barKlasse", {600, 4740, 3135, 420}, false);
    k.nextButton = button(ui.stage, "imgKlasseWeiter", {7800, 6120, 1455, 495}, Picture::ButtonWeiter);
    // Where the single game says "zu gewinnende Punkte:", in fewer words and larger.
    k.pointsCaption = label(ui.stage, "lblKlasseZuGewinnen", {7560, 1140, 1815, 375}, Orange, arial(14.25),
                            QStringLiteral("Punkte:"), Qt::AlignHCenter);
    std::vector<QWidget*> parts{k.answered, k.countdown, k.pointsCaption, k.paused, k.question, k.nextButton};
    parts.insert(parts.end(), k.topFive.begin(), k.topFive.end());
    parts.insert(parts.end(), k.counts.begin(), k.counts.end());
    for (QWidget* part : parts) {
        part->hide();
        part->stackUnder(ui.play.categoryPanel); // beneath the panels, as the stage's other parts
    }
}

void buildConfirmation(Elements& ui)
{
    ClassScreen& k = ui.klass;
    // As wide as the question it covers, so no letter of it shows beside the panel, and clear of
    // the time bar.
    k.confirmation = place(new Frame(ui.stage), "FrameKlasseFrage", {240, 2880, 7695, 1095}, false);
    k.confirmationText = label(k.confirmation, "lblKlasseFrage", {120, 300, 4095, 495}, Pink, arial(15.75, true),
                               QStringLiteral("Klassenquiz beenden?"));
    k.confirmButton = button(k.confirmation, "imgKlasseJa", {4440, 300, 1080, 495}, Picture::ButtonJa);
    k.cancelButton = button(k.confirmation, "imgKlasseNein", {5760, 300, 1080, 495}, Picture::ButtonNein);
}

// Left of the title, free on the lobby and the board alike: the host's one key for a pupil's device.
void buildReturning(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.returning = place(new Frame(ui.stage), "FrameKlasseZurueck", {15, 60, 1890, 1560}, false);
    // Two lines: the name, cut to fit, and "kommt zurück?" below it.
    k.returningText = nameLabel(k.returning, "lblKlasseZurueck", {30, 0, 1860, 975}, Yellow, arial(14.25, true),
                                QStringLiteral("Abcdefghij kommt zurück?"));
    k.letInButton = button(k.returning, "imgKlasseHereinJa", {30, 1020, 870, 495}, Picture::ButtonJa);
    k.keepOutButton = button(k.returning, "imgKlasseHereinNein", {990, 1020, 870, 495}, Picture::ButtonNein);
}

// Whom "Entfernen" removes, and whether the name may come back as a new player.
void buildRemoval(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.verdictRemoveButton = button(ui.stage, "imgKlasseAufloesungEntfernen", {7800, 5520, 1455, 495}, Picture::ButtonEntfernen);
    k.verdictRemoveButton->hide();
    k.verdictRemoveButton->stackUnder(ui.play.categoryPanel);
    // As large as the lobby it covers, with its heading and "zurück" where the lobby has them.
    k.removal = place(new Frame(ui.stage), "FrameKlasseEntfernen", {0, 1680, 9375, 5055}, false);
    k.removalHeading = label(k.removal, "lblKlasseEntfernen", {2640, 0, 4095, 615}, Orange, arial(24, false, true),
                             QStringLiteral("Mitspieler entfernen"), Qt::AlignHCenter);
    k.removalBackButton = button(k.removal, "imgKlasseEntfernenZurueck", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
    k.removalList = nameList(k.removal, "lstKlasseEntfernen", {120, 660, 5895, 3660}, 14.25);
    k.removalHint = label(k.removal, "lblKlasseEntfernenHinweis", {6240, 660, 3015, 3660}, Grey, arial(14.25),
                          QStringLiteral("Entfernt: der Name kann als neuer Mitspieler wieder herein. "
                                         "Ausgesperrt: der Name kommt in diesem Raum nicht wieder herein."));
    k.removeOnlyButton = button(k.removal, "imgKlasseNurEntfernen", {120, 4440, 1455, 495}, Picture::ButtonEntfernen);
    k.banButton = button(k.removal, "imgKlasseAussperren", {1800, 4440, 1695, 495}, Picture::ButtonAussperren);
}

void buildEnd(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.end = place(new Frame(ui.stage), "FrameKlasseEnde", {0, 1680, 9375, 5055}, false);
    k.endHeading = label(k.end, "lblKlasseEnde", {2640, 0, 4095, 615}, Orange, arial(24, false, true),
                         QStringLiteral("Ergebnis"), Qt::AlignHCenter);
    k.endButton = button(k.end, "imgKlasseEndeZurueck", {7920, 60, 1305, 495}, Picture::ButtonZurueck);
    // The podium across the end while the class celebrates; the whole ranking takes its place after.
    k.podiumSteps = place(new Podium(k.end), "podKlasse", {120, 660, 9135, 3660});
    // The first in bold and larger; the second and third as large as the board's answers, so
    // their points fit one line of their narrower steps.
    const double sizes[] = {18, 14.25, 14.25};
    for (std::size_t i = 0; i < k.podium.size(); ++i) {
        k.podium[i] = k.podiumSteps->names()[i];
        k.podium[i]->setObjectName(QStringLiteral("lblKlassePlatz%1").arg(i + 1));
        k.podium[i]->setMouseTracking(true);
        k.podium[i]->setForeColor(bgrColor(i == 0 ? Yellow : White));
        k.podium[i]->setDesignFont(arial(sizes[i], i == 0), QStringLiteral("1. Abcdefghij – 1000,0 Punkte"));
    }
    // The celebration first, where the whole ranking comes after it.
    // The balloons above the second and the third, clear of the names.
    k.balloons = place(new Image(k.end), "imgKlasseBallons", {240, 660, 2400, 1200}, false);
    k.balloons->setPicture(Picture::Balloons);
    k.rosette = place(new Image(k.end), "imgKlasseRosette", {7560, 660, 1440, 1440}, false);
    k.rosette->setPicture(Picture::Rosette);
    k.ranking = nameList(k.end, "lstKlasseRangliste", {120, 660, 9135, 3660}, 18);
    k.message = plainLabel(k.end, "lblKlasseGespeichert", {3600, 4320, 4095, 735}, Pink, arial(14.25, true), QString());
    k.message->setDesignFont(arial(14.25, true), QString());
    k.saveButton = button(k.end, "imgErgebnisseSpeichern", {120, 4440, 3255, 495}, Picture::ButtonErgebnisseSpeichern);
}

// The joker bonus, as large as the end it comes before, "Weiter" where the verdict has it.
void buildBonus(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.bonus = place(new Frame(ui.stage), "FrameKlasseBonus", {0, 1680, 9375, 5055}, false);
    k.bonusHeading = label(k.bonus, "lblKlasseBonus", {2640, 0, 4095, 615}, Orange, arial(24, false, true),
                           QStringLiteral("Joker-Bonus"), Qt::AlignHCenter);
    k.bonusText = plainLabel(k.bonus, "lblKlasseBonusText", {240, 720, 8895, 2535}, White, arial(18, true),
                             QStringLiteral("+500 für je zwei Joker, die Abcdefghij, Abcdefghij und Abcdefghij nicht gebraucht haben"));
    k.bonusChange = plainLabel(k.bonus, "lblKlasseBonusRangliste", {240, 3360, 7335, 1575}, Yellow, arial(18, true),
                               QStringLiteral("Platz 1: jetzt Abcdefghij, vor dem Bonus Abcdefghij."));
    k.bonusNextButton = button(k.bonus, "imgKlasseBonusWeiter", {7800, 4440, 1455, 495}, Picture::ButtonWeiter);
}

// A class game's look back keeps its ranking right of the rounds, which then make room for it.
void buildReviewRanking(Elements& ui)
{
    QListWidget* list = nameList(ui.review.panel, "lstRueckblickRangliste", {6840, 615, 2415, 3465}, 8.25, false);
    list->setWordWrap(true); // a long name breaks into lines, never cut off
    list->setAccessibleName(QStringLiteral("Rangliste"));
    // The arrow keys move through the rounds wherever the focus is: the list is read, not chosen in.
    list->setFocusPolicy(Qt::NoFocus);
    list->hide();
    ui.review.ranking = list;
}

} // namespace

namespace ClassLayout {

void build(Elements& ui)
{
    // Left of "OK", in the row of "Eigene Fragen".
    ui.klass.startButton = button(ui.newGame.panel, "imgKlassenquiz", {1560, 4500, 2160, 495}, Picture::ButtonKlassenquiz);
    buildLobby(ui);
    LessonLayout::build(ui);
    buildOnBoard(ui);
    buildConfirmation(ui);
    buildEnd(ui);
    buildBonus(ui);
    buildReturning(ui);
    buildRemoval(ui);
    buildReviewRanking(ui);
    ClassTeamsLayout::build(ui);
    // Over the new-game panel and the board, under the intro and the farewell.
    for (QWidget* panel : std::initializer_list<QWidget*>{ui.klass.lobby, ui.klass.end, ui.klass.bonus, ui.klass.confirmation,
                                                           ui.klass.returning, ui.klass.removal})
        panel->stackUnder(ui.intro.panel);
    ui.timers.classClock = new QTimer(ui.window);
    ui.timers.classClock->setObjectName(QStringLiteral("TimerKlasse"));
    ui.timers.classClock->setInterval(100);
    ui.timers.classClock->setTimerType(Qt::PreciseTimer); // 300 tenths are 30 s
    ui.timers.classCelebration = new QTimer(ui.window);
    ui.timers.classCelebration->setObjectName(QStringLiteral("TimerKlasseFeier"));
    ui.timers.classCelebration->setSingleShot(true);
    ui.timers.classCelebration->setInterval(6000); // the cue, and a moment to look at the podium
}

} // namespace ClassLayout
