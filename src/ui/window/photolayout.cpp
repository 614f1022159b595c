#include "photolayout.h"
#include "panelparts.h"
#include "questionphotos.h"
#include "screenstate.h"
#include "soundbox.h"
#include "stagescaling.h"

namespace PhotoLayout {

// Under how a phone gets in, beside "Entfernen": whether the phones show a question's picture too.
void buildPhonesChoice(Elements& ui)
{
    ClassScreen& k = ui.klass;
    k.picturesOnPhones = new SoundBox(QStringLiteral("Bilder auf den Handys"), k.lobby);
    k.picturesOnPhones->setObjectName(QStringLiteral("chkKlasseBilder"));
    k.picturesOnPhones->setFont(PanelParts::arial(9.75));
    k.picturesOnPhones->setStyleSheet(QStringLiteral("color: white;"));
    StageScaling::place(k.picturesOnPhones, {120, 4440, 3120, 495});
}

void build(Elements& ui)
{
    using PanelParts::place;
    PlayScreen& p = ui.play;
    // From under "Kategorie:" down to "Maximale Punktzahl:", nearly the panel's width: the card
    // is 5715 x 2535.
    p.roundPhoto = place(new Photo(p.categoryPanel), "imgFrageBild", {240, 900, 8895, 2760}, false);
    // Placed under the question's text as each question is loaded.
    p.questionPhoto = place(new Photo(ui.stage), "imgFrageBildFrage", {240, 2900, 7695, 1200}, false);
    p.questionPhoto->stackUnder(p.categoryPanel); // beneath the panels, as the stage's other parts
    p.photos = new QuestionPhotos(p, ui.window);
    // Placed beside the chosen round's answers when it has a picture.
    ui.review.photo = place(new Photo(ui.review.panel), "imgRueckblickBild", {7980, 4140, 1275, 855}, false);
    QObject::connect(p.photos, &QuestionPhotos::pictureChanged, p.photos, [&ui] {
        if (ui.screens)
            ui.screens->refresh();
    });
}

}
