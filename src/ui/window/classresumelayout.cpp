#include "classresumelayout.h"
#include "panelparts.h"

namespace ClassResumeLayout {

using namespace PanelParts;

// In place of the welcome text, which it covers whole, clear of the menu and the F8 hint: the
// question centred on two lines, "Ja" and "Nein" below it.
void build(Elements& ui)
{
    ClassResumeScreen& r = ui.classResume;
    r.panel = place(new Frame(ui.stage), "FrameKlasseFortsetzen", {240, 2040, 8895, 2760}, false);
    // The set's name is the player's own text: shown as written.
    r.question = plainLabel(r.panel, "lblKlasseFortsetzen", {120, 240, 8655, 1200}, Pink, arial(15.75, true),
                            QStringLiteral("Klassenquiz fortsetzen? (Abcdefghijklmnopqrst, Runde 400, 100 Mitspieler)"),
                            Qt::AlignHCenter);
    r.yesButton = button(r.panel, "imgKlasseFortsetzenJa", {3240, 1680, 1080, 495}, Picture::ButtonJa);
    r.noButton = button(r.panel, "imgKlasseFortsetzenNein", {4560, 1680, 1080, 495}, Picture::ButtonNein);
    r.panel->stackUnder(ui.intro.panel);
}

} // namespace ClassResumeLayout
