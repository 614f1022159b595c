#pragma once
// The menu outside a game: the panels it opens and closes, the name box with its placeholder,
// and the two links of the info panel with the homepage link's hover colour.
#include "elements.h"
#include "system/services.h"
#include <QObject>

class Navigation : public QObject {
    Q_OBJECT
public:
    Navigation(Elements& ui, LinkOpener& links);

    void StartClicked();         // Image22
    void RulesClicked();         // Image25
    void RulesBackClicked();     // Image31
    void HighscoreClicked();     // Image26
    void HighscoreBackClicked(); // Image27
    void InfoClicked();          // Image34
    void InfoBackClicked();      // Image35

    void HomepageHovered();      // pointer over Label61
    void HomepageLeftFor();      // pointer over Frame6, Label50, Label60, Image36 or Image35
    void HomepageClicked();      // Label61
    void MailClicked();          // Label51

    // A click or a character typed into the name box first clears the placeholder.
    void ClearNamePlaceholder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Elements& ui_;
    LinkOpener& links_;
    QColor linkColour_; // the homepage link's own colour, as laid out
};

namespace Colours {
constexpr std::uint32_t LinkHover = 0x00FF0000;
}
