#pragma once
// Every picture the game shows. Each is painted in code at the size of its element.

enum class Picture {
    None,
    Titel1, Titel2, Titel3, Titel4, Titel5, Titel6, Titel7, Titel8,
    Category1, Category2, Category3, Category4, Category5, Category6, Category7, Category8,
    Category9, Category10, Category11, Category12, Category13, Category14, Category15,
    Category16, Category17, Category18, Category19, Category20,
    ButtonStart, ButtonRegeln, ButtonHighscore, ButtonInfo, ButtonEnde, ButtonNochMal, ButtonOK,
    ButtonZurueck, ButtonRueckblick, Joker,
    Richtig, Falsch, Balloons, Rosette,
    TickMark, CrossMark, // beside the right answer and a wrong answer chosen
    Logo,            // the maker's logo: the letters VK in an oval
    Praesentiert,    // intro: the word "präsentiert"
    Slogan,          // intro: the game's slogan
    GameTitle,       // intro: the game's title
    TimeBanner,      // face of the time bar, a vertical banner
    Stripe,          // the thin stripe Image21
    Icon,            // the window icon
    HandPointer,     // the pointer over the two links (hot spot at the fingertip, 5,0)
    ButtonStatistik, ButtonVerlaufLoeschen, ButtonJa, ButtonNein, // the statistics panel
    ButtonEigeneFragen, ButtonImportieren, ButtonVorlage, ButtonBearbeiten, ButtonNeuEinlesen,
    ButtonEntfernen,  // "Eigene Fragen" and its panel
    CategoryNeutral,  // the card of a round whose category comes from a player's set
    ButtonUeben, ButtonWeiter, ButtonBeenden, // "Üben" on the statistics panel and its practice
    ButtonKlassenquiz, ButtonLosGehts, ButtonErgebnisseSpeichern, // the Klassenquiz
    ButtonAussperren, // removing a player of the Klassenquiz and keeping the name out
    ButtonNeu, ButtonInTabelle, ButtonSpeichern, ButtonZeileDazu, ButtonZeileWeg, ButtonBildWaehlen, // the editor of a set
    ButtonAlsFragenset, // a class game's Rückblick: what the class got wrong as a set
    ButtonMehrZeit,   // the Klassenquiz's lobby: more time for the chosen player
    // The cards of a set's category that names a school subject or a common topic.
    SubjectMathe, SubjectDeutsch, SubjectEnglisch, SubjectFranzoesisch, SubjectLatein,
    SubjectErdkunde, SubjectBiologie, SubjectChemie, SubjectPhysik, SubjectGeschichte,
    SubjectPolitik, SubjectKunst, SubjectMusik, SubjectSport, SubjectReligion, SubjectEthik,
    SubjectInformatik, SubjectTiere, SubjectNatur, SubjectTechnik, SubjectSprache,
    ButtonTeamWechseln, // moving a player of the Klassenquiz to another team
};

inline Picture titlePicture(int n) { return Picture(int(Picture::Titel1) + n - 1); }        // n = 1..8
inline Picture categoryPicture(int round) { return Picture(int(Picture::Category1) + round - 1); } // 1..20
