#pragma once
// Every element of the window, by its own name. The window builds them from the layout table.
#include "frame.h"
#include "image.h"
#include "label.h"
#include "line.h"
#include "picturebox.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <array>

struct Elements {
    QWidget* Kolibrix = nullptr; // the window itself

    // The stage and the seven panels.
    Frame *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
          *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr;

    // The stage: title band, play screen, menu.
    Image *Titel1 = nullptr, *Titel2 = nullptr, *Titel3 = nullptr, *Titel4 = nullptr,
          *Titel5 = nullptr, *Titel6 = nullptr, *Titel7 = nullptr, *Titel8 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
          *Label5 = nullptr, *Label6 = nullptr, *Label9 = nullptr, *Label13 = nullptr,
          *Label14 = nullptr, *Label15 = nullptr;
    Label *Labela = nullptr, *Labelb = nullptr, *Labelc = nullptr, *Labeld = nullptr;
    Line *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr, *Line5 = nullptr,
         *Line6 = nullptr, *Line7 = nullptr, *Line8 = nullptr, *Line9 = nullptr, *Line10 = nullptr,
         *Line11 = nullptr, *Line12 = nullptr, *Line13 = nullptr, *Line14 = nullptr,
         *Line15 = nullptr, *Line16 = nullptr;
    Image *Image21 = nullptr, *Image22 = nullptr, *Image23 = nullptr, *Image25 = nullptr,
          *Image26 = nullptr, *Image28 = nullptr, *Image29 = nullptr, *Image30 = nullptr,
          *Image32 = nullptr, *Image33 = nullptr, *Image34 = nullptr, *Image37 = nullptr,
          *Image38 = nullptr;
    PictureBox *Picture1 = nullptr, *Picture2 = nullptr;

    // Frame2: welcome panel, between rounds the category panel.
    Label *Label12 = nullptr, *Label49 = nullptr, *Label17 = nullptr, *Label18 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
          *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr,
          *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image12 = nullptr,
          *Image13 = nullptr, *Image14 = nullptr, *Image15 = nullptr, *Image16 = nullptr,
          *Image17 = nullptr, *Image18 = nullptr, *Image19 = nullptr, *Image20 = nullptr;

    // Frame3: new game.
    Label *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr,
          *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    QLineEdit* Text8 = nullptr;
    QCheckBox* Check1 = nullptr;
    Image* Image24 = nullptr;

    // Frame4: high scores. Index 0 is place 1.
    Label* lblHeadLine = nullptr;
    std::array<Label*, 3> lblInfo{};
    std::array<Label*, 5> lblPlatz{}, lblPunkte{}, lblName{};
    Image* Image27 = nullptr;

    // Frame5: rules.
    Label *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
          *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr,
          *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr,
          *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr,
          *Label45 = nullptr, *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr;
    Image* Image31 = nullptr;

    // Frame6: info.
    Label *Label50 = nullptr, *Label51 = nullptr, *Label52 = nullptr, *Label53 = nullptr,
          *Label54 = nullptr, *Label55 = nullptr, *Label60 = nullptr, *Label61 = nullptr;
    Image *Image35 = nullptr, *Image36 = nullptr;

    // Frame7: intro. Frame8: farewell.
    PictureBox *Picture3 = nullptr, *Picture4 = nullptr, *Picture5 = nullptr, *Picture6 = nullptr,
               *Picture7 = nullptr;
    Label *Label56 = nullptr, *Label59 = nullptr;

    // The window's timers.
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr;

    // Groups the handlers walk through.
    std::array<Image*, 8> titlePictures() const
    { return {Titel1, Titel2, Titel3, Titel4, Titel5, Titel6, Titel7, Titel8}; }
    std::array<Image*, 20> categoryPictures() const
    {
        return {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10,
                Image11, Image12, Image13, Image14, Image15, Image16, Image17, Image18, Image19, Image20};
    }
    std::array<Label*, 4> answerFields() const { return {Labela, Labelb, Labelc, Labeld}; }
    std::array<Line*, 16> answerFrames() const
    {
        return {Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8,
                Line9, Line10, Line11, Line12, Line13, Line14, Line15, Line16};
    }
};

// The texts of the info panel and the farewell that name the maker. The two links are set when
// the game is built; a homepage without a scheme is a page that comes with the game.
namespace Maker {
inline const QString HomepageUrl = QStringLiteral(KOLIBRIX_HOMEPAGE_URL);
inline const QString MailAddress = QStringLiteral(KOLIBRIX_MAIL_ADDRESS);
}
