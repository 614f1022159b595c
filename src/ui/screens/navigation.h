#pragma once
// The menu outside a game: the panels it opens and closes, the name box with its placeholder,
// and the two links of the info panel with the homepage link's hover colour.
#include "elements.h"
#include "screen.h"
#include "services.h"
#include <QObject>

class Navigation : public QObject {
    Q_OBJECT
public:
    Navigation(Elements& ui, LinkOpener& links);

    void openNewGame();         // the start button
    void openRules();         // "Regeln"
    void closeRules();     // "zurück" on the rules
    void openHighscores();     // "Highscore"
    void closeHighscores(); // "zurück" on the high scores
    void openInfo();          // "INFO"
    void closeInfo();      // "zurück" on the info panel

    void lightHomepageLink();      // pointer over the homepage link
    void dimHomepageLink();      // pointer over the info panel, its heading, the text above the link, logo or "zurück"
    void openHomepage();      // the homepage link
    void writeMail();          // the mail link

    // A click or a character typed into the name box first clears the placeholder.
    void clearNamePlaceholder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPanel(Frame* panel, Screen screen); // below the title band, over the screen shown

    Elements& ui_;
    LinkOpener& links_;
    QColor linkColour_; // the homepage link's own colour, as laid out
};
