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

    void StartClicked();         // the start button
    void RulesClicked();         // "Regeln"
    void RulesBackClicked();     // "zurück" on the rules
    void HighscoreClicked();     // "Highscore"
    void HighscoreBackClicked(); // "zurück" on the high scores
    void InfoClicked();          // "INFO"
    void InfoBackClicked();      // "zurück" on the info panel

    void HomepageHovered();      // pointer over the homepage link
    void HomepageLeftFor();      // pointer over the info panel, its heading, the text above the link, logo or "zurück"
    void HomepageClicked();      // the homepage link
    void MailClicked();          // the mail link

    // A click or a character typed into the name box first clears the placeholder.
    void ClearNamePlaceholder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPanel(Frame* panel, Screen screen); // below the title band, over the screen shown

    Elements& ui_;
    LinkOpener& links_;
    QColor linkColour_; // the homepage link's own colour, as laid out
};

namespace Colours {
constexpr std::uint32_t LinkHover = 0x00FF0000;
}
