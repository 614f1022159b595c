#include "classresumelayout.h"
#include "panelparts.h"

namespace ClassResumeLayout {

using namespace PanelParts;

// Over the welcome text, clear of the menu: two lines of the question, "Ja" and "Nein" below.
void build(Elements& ui)
{
    ClassResumeScreen& r = ui.classResume;
    r.panel = place(new Frame(ui.stage), "FrameKlasseFortsetzen", {240, 2880, 7695, 1815}, false);
    // The set's name is the player's own text: shown as written.
    r.question = plainLabel(r.panel, "lblKlasseFortsetzen", {120, 120, 7455, 975}, Pink, arial(14.25, true),
                       QStringLiteral("Klassenquiz fortsetzen? (Abcdefghijklmnopqrst, Runde 400, 100 Mitspieler)"));
    r.yesButton = button(r.panel, "imgKlasseFortsetzenJa", {4440, 1200, 1080, 495}, Picture::ButtonJa);
    r.noButton = button(r.panel, "imgKlasseFortsetzenNein", {5760, 1200, 1080, 495}, Picture::ButtonNein);
    r.panel->stackUnder(ui.intro.panel);
}

} // namespace ClassResumeLayout
