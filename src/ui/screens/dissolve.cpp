#include "dissolve.h"
#include "dissolvestyles.h"
#include "events.h"

namespace {

// The picture element as the dissolve paints on it.
class PictureCanvas : public DissolveCanvas {
public:
    explicit PictureCanvas(PictureBox& pic) : pic_(pic) {}
    void fillBox(const DissolveBox& b) override { pic_.fillBox(b.x1, b.y1, b.x2, b.y2); }
    void LetPendingEventsRun() override { ::LetPendingEventsRun(); }

private:
    PictureBox& pic_;
};

} // namespace

void Ausblenden(PictureBox& Pic, std::int16_t Stil, std::int16_t Blocks, Random& random)
{
    // Everything this call needs lives here, so a dissolve started on another element while
    // this one lets events run leaves it undisturbed.
    const QColor savedDrawingColour = Pic.foreColor();
    Pic.setForeColor(Pic.backColor());
    const DissolveGrid grid(Pic.scaleWidth(), Pic.scaleHeight(), Blocks);
    PictureCanvas canvas(Pic);
    runDissolveStyle(Stil, grid, canvas, [&random] { return random.uniform(); });
    Pic.setForeColor(savedDrawingColour);
}
