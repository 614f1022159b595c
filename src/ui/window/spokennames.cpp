/*
 * Supplies words for a screen reader where the screen shows a bare value, a list, a picture or a
 * panel. Values get a lead spoken with them, containers, lists and pictures an accessible name,
 * and some buttons a tooltip that names their key. The pointers in Elements are followed directly,
 * so the whole window must be built first, including what SetsLayout and StatisticsLayout add.
 * Captions and prompts are read once, during this call, and must have their text by then.
 */
#include "spokennames.h"
#include <QAbstractItemView>

// What a screen reader says beside the words on screen: the values with their captions, the
// jokers by side, the panels by what they hold.
void giveSpokenNames(Elements& ui)
{
    // Each value is paired with the label that captions it on screen, so the spoken words come
    // from the caption itself and need no second copy here.
    const std::pair<Label*, Label*> valuesWithCaptions[] = {
        {ui.play.pointsToWin, ui.play.pointsToWinCaption}, {ui.play.scoreText, ui.play.scoreCaption},
        {ui.play.roundNumber, ui.play.roundCaption}, {ui.play.categoryName, ui.play.categoryCaption},
        {ui.play.maxPoints, ui.play.maxPointsCaption},
    };
    for (const auto& [value, caption] : valuesWithCaptions)
        value->setSpokenLead(caption->shownText());
    ui.play.leftJoker->setAccessibleName(QStringLiteral("50/50-Joker links"));
    ui.play.rightJoker->setAccessibleName(QStringLiteral("50/50-Joker rechts"));
    const std::pair<Frame*, const char*> panels[] = {
        {ui.newGame.panel, "Neues Spiel"}, {ui.highscore.panel, "Highscore"}, {ui.rules.panel, "Regeln"},
        {ui.info.panel, "INFO"}, {ui.play.categoryPanel, "Kategorie"},
        {ui.review.panel, "Rückblick"}, {ui.statistics.panel, "Statistik"}, {ui.sets.panel, "Eigene Fragen"},
        {ui.statistics.confirmation, "Verlauf löschen"},
    };
    // The names are UTF-8 and some hold umlauts: read as Latin-1, the "ü" of "Rückblick" would
    // turn into two wrong characters.
    for (const auto& [panel, name] : panels)
        panel->setAccessibleName(QString::fromUtf8(name));
    // The box takes the words of the prompt beside it, so a changed prompt needs no change here.
    ui.newGame.nameBox->setAccessibleName(ui.newGame.namePrompt->shownText());
    // A choice box's list is read by the name of its box.
    const std::pair<QComboBox*, const char*> choices[] = {
        {ui.newGame.questionsChoice, "Fragen"}, {ui.statistics.questionsChoice, "Fragen"},
        {ui.statistics.playerChoice, "Spieler"}};
    for (const auto& [box, name] : choices) {
        box->setAccessibleName(QString::fromUtf8(name));
        // The list that drops down is a widget of its own with its own accessible name; naming the
        // box alone would leave it without one.
        box->view()->setAccessibleName(QString::fromUtf8(name));
    }
    // The key in brackets is only text and binds nothing, so it has to be changed by hand whenever
    // the key is. The same goes for the other tooltips below.
    ui.newGame.setsButton->setToolTip(QStringLiteral("Eigene Fragen (F2)"));
    // The lead is written out because this label is not in the table of values with captions
    // above.
    ui.play.neutralCategoryName->setSpokenLead(QStringLiteral("Kategorie:"));
    ui.sets.sets->setAccessibleName(QStringLiteral("Fragensets"));
    ui.sets.details->setAccessibleName(QStringLiteral("Fragen und Fehler des Fragensets"));
    // The Klassenquiz: its panels, the QR code by what it holds, the lists by what they list.
    const ClassScreen& k = ui.klass;
    k.lobby->setAccessibleName(QStringLiteral("Klassenquiz"));
    k.end->setAccessibleName(QStringLiteral("Klassenquiz: Ergebnis"));
    k.bonus->setAccessibleName(QStringLiteral("Klassenquiz: Joker-Bonus"));
    // The steps are named apart from the panel that shows the result, so that the two can be told
    // from each other by ear.
    k.podiumSteps->setAccessibleName(QStringLiteral("Siegerpodest"));
    // A bare number would not say what is being counted, so the unit is spoken with it.
    k.countdown->setSpokenLead(QStringLiteral("Sekunden:"));
    k.confirmation->setAccessibleName(QStringLiteral("Klassenquiz beenden?"));
    k.qrCode->setAccessibleName(QStringLiteral("QR-Code der Adresse"));
    k.address->setSpokenLead(QStringLiteral("Adresse:"));
    k.players->setAccessibleName(QStringLiteral("Mitspieler"));
    k.ranking->setAccessibleName(QStringLiteral("Rangliste"));
    k.startButton->setToolTip(QStringLiteral("Klassenquiz (F3)"));
    k.returning->setAccessibleName(QStringLiteral("Mitspieler kommt zurück"));
    ui.classResume.panel->setAccessibleName(QStringLiteral("Klassenquiz fortsetzen?"));
    // J and N answer this question and also the one about letting a player in, so the tooltips of
    // both pairs have to stay in step.
    ui.classResume.yesButton->setToolTip(QStringLiteral("Fortsetzen (J)"));
    ui.classResume.noButton->setToolTip(QStringLiteral("Nicht fortsetzen (N)"));
    k.letInButton->setToolTip(QStringLiteral("Hereinlassen (J)"));
    k.keepOutButton->setToolTip(QStringLiteral("Nicht hereinlassen (N)"));
    k.removal->setAccessibleName(QStringLiteral("Mitspieler entfernen"));
    // Carries the same name as the list of players in the lobby; the name of the removal panel,
    // set just before, tells them apart.
    k.removalList->setAccessibleName(QStringLiteral("Mitspieler"));
    // The intro's and the farewell's pictures by the words they carry.
    const std::pair<PictureBox*, const char*> pictures[] = {
        {ui.intro.logo, "Logo VK"}, {ui.intro.presents, "präsentiert"},
        {ui.intro.slogan, "Schnell denken, clever punkten!"}, {ui.intro.gameTitle, "Kolibrix"},
        {ui.farewell.logo, "Logo VK"},
    };
    for (const auto& [picture, name] : pictures)
        picture->setAccessibleName(QString::fromUtf8(name));
}
