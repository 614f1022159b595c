// The Klassenquiz's screens read from the back of a class room: at full screen, every text shown
// on the lobby, a round, its verdict, the joker bonus and the end, with teams and without, stands out from what is behind
// it by a contrast of 4.5 : 1 at least, and is at least as large as the board's answers.
#include "classplay.h"
#include "fullscreen.h"
#include "podium.h"
#include <functional>

namespace {

// The relative luminance of a colour on a screen (sRGB), 0 for black to 1 for white.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
    const char* what;
    QColor text, back;
};

// Every pair of text and background colours the class screens may use.
const Pair Pairs[] = {
    {"white on black", QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0)},
    {"yellow on black", QColor(0xFF, 0xFF, 0x00), QColor(0, 0, 0)},
    {"orange on black", QColor(0xFF, 0x80, 0x00), QColor(0, 0, 0)},
    {"pink on black", QColor(0xFF, 0x80, 0x80), QColor(0, 0, 0)},
    {"light grey on black", QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 0)},
    {"white on an answer's grey", QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x40, 0x40)},
    {"black on the right answer's green", QColor(0, 0, 0), QColor(0x00, 0xFF, 0x00)},
    {"dark on the gold step", QColor(20, 20, 20), QColor(255, 204, 0)},
    {"dark on the silver step", QColor(20, 20, 20), QColor(200, 200, 210)},
    {"dark on the bronze step", QColor(20, 20, 20), QColor(215, 140, 70)},
    {"Team Rot's red on black", QColor(0xFF, 0x5C, 0x5C), QColor(0, 0, 0)},
    {"Team Blau's blue on black", QColor(0x6C, 0xB4, 0xFF), QColor(0, 0, 0)},
    {"Team Grün's green on black", QColor(0x4C, 0xD9, 0x64), QColor(0, 0, 0)},
    {"Team Gelb's yellow on black", QColor(0xFF, 0xFF, 0x00), QColor(0, 0, 0)},
    {"Team Lila's violet on black", QColor(0xD0, 0x8C, 0xFF), QColor(0, 0, 0)},
    {"Team Türkis's turquoise on black", QColor(0x40, 0xE0, 0xD0), QColor(0, 0, 0)},
};

TEST(ClassColours, EveryPairOfTheClassScreensHasAContrastOfFourAndAHalfToOne)
{
    for (const Pair& p : Pairs)
        EXPECT_GE(contrast(p.text, p.back), 4.5) << p.what;
    // The measure itself: white on black is 21 : 1, the game's dark orange of the single game's
    // figures on black too little.
    EXPECT_NEAR(contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_LT(contrast(QColor(0xC0, 0x40, 0x00), Qt::black), 4.5);
}

bool known(const QColor& text, const QColor& back)
{
    return std::any_of(std::begin(Pairs), std::end(Pairs),
                       [&](const Pair& p) { return p.text.rgb() == text.rgb() && p.back.rgb() == back.rgb(); });
}

TEST(ClassColours, ThePodiumsStepsCarryTheirPlacesInAKnownPair)
{
    for (int place = 1; place <= 3; ++place)
        EXPECT_TRUE(known(Podium::figureColour(), Podium::stepColour(place))) << place;
}

// What is behind a label: its own colour when it paints its box, else the panel it lies on.
QColor behind(const Label* label)
{
    if (label->isOpaque())
        return label->backColor();
    for (const QWidget* w = label->parentWidget(); w; w = w->parentWidget())
        if (const auto* l = qobject_cast<const Label*>(w); l && l->isOpaque())
            return l->backColor();
    return Qt::black; // every panel and the stage are black
}

struct ClassLook : ClassPlay {
    void reachRound()
    {
        open(Way::Click);
        join(QStringLiteral("Anna"));
        join(QStringLiteral("Bert"));
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        tap(QStringLiteral("Anna"), answer(0));
        tickClock(15);
    }
    void reachVerdict()
    {
        ASSERT_NO_FATAL_FAILURE(reachRound());
        tap(QStringLiteral("Bert"), answer(2));
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    }
    void reachBonus()
    {
        ASSERT_NO_FATAL_FAILURE(reachVerdict());
        for (int round = 2; round <= 20; ++round) {
            press(Qt::Key_Return);
            tickClock(300);
        }
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    }
    // Six teams, the most a room has, so every line of theirs is shown; seven players, one team
    // of two.
    void reachTeamsVerdict()
    {
        open(Way::Click);
        ui.teams.count->setCurrentIndex(5); // 6 Teams
        ASSERT_EQ(room.teams().size(), 6u);
        const QStringList names{QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cem"), QStringLiteral("Dana"),
                                QStringLiteral("Emil"), QStringLiteral("Fiona"), QStringLiteral("Gregor Maximilian")};
        for (int i = 0; i < names.size(); ++i)
            joinTeam(names[i], i % 6 + 1);
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        for (int i = 0; i < names.size(); ++i) {
            tickClock(5);
            tap(names[i], answer(i % 2 == 0 ? 0 : 1));
        }
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    }
    void reachEndFromVerdict(bool celebrated)
    {
        for (int round = 2; round <= int(room.rounds().size()); ++round) {
            press(Qt::Key_Return);
            tickClock(300);
        }
        press(Qt::Key_Return);
        if (ui.screens->current() == Screen::ClassBonus)
            press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
        if (celebrated)
            w.window->classView().endCelebration();
    }
    void reachEnd(bool celebrated)
    {
        ASSERT_NO_FATAL_FAILURE(reachBonus());
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
        if (celebrated)
            w.window->classView().endCelebration();
    }
    // Every text shown on the stage, at full screen: its colours a known pair, its font at least
    // the answers' size.
    void expectReadableFromTheBack()
    {
        press(Qt::Key_F8);
        ASSERT_EQ(w.window->fullScreen().mode(), 1);
        const double answers = ui.play.answerFields[0]->fittedFont().pointSizeF();
        ASSERT_GT(answers, 14.25); // enlarged from the window's 14.25 points
        int seen = 0;
        for (Label* label : ui.stage->findChildren<Label*>()) {
            if (!label->isVisibleTo(ui.window) || label->shownText().trimmed().isEmpty())
                continue;
            ++seen;
            const std::string name = label->objectName().toStdString() + " \"" + label->shownText().toStdString() + "\"";
            EXPECT_TRUE(known(label->foreColor(), behind(label)))
                << name << ": " << label->foreColor().name().toStdString() << " on " << behind(label).name().toStdString();
            EXPECT_GE(label->fittedFont().pointSizeF(), answers - 0.01) << name;
        }
        EXPECT_GE(seen, 1); // the heading at least; the lists follow
        for (QListWidget* list : ui.stage->findChildren<QListWidget*>())
            if (list->isVisibleTo(ui.window))
                EXPECT_GE(list->font().pointSizeF(), answers - 0.01) << list->objectName().toStdString();
    }
};

// Six teams and seven players: the teams' lines and the best four share the five best's place,
// no line over another, every one above the answers' fields, at full screen as in the window.
TEST_F(ClassLook, TheTeamsVerdictLinesStandClearOfEachOtherAndOfTheAnswers)
{
    ASSERT_NO_FATAL_FAILURE(reachTeamsVerdict());
    for (int mode = 0; mode < 2; ++mode) {
        if (mode == 1)
            press(Qt::Key_F8);
        std::vector<Label*> shown;
        for (NameLabel* line : ui.teams.verdictLines)
            shown.push_back(line);
        for (NameLabel* line : ui.klass.topFive)
            if (ui.screens->shows(line) && !line->drawnText().isEmpty())
                shown.push_back(line);
        ASSERT_EQ(shown.size(), 10u) << "six teams and the best four";
        const int answersTop = ui.play.answerFields[0]->geometry().top();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_LE(shown[i]->geometry().bottom(), answersTop + 1) << shown[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_LE(shown[i]->geometry().intersected(shown[j]->geometry()).height(), 1) // a pixel's rounding
                    << shown[i]->objectName().toStdString() << " over " << shown[j]->objectName().toStdString();
        }
    }
}

struct LookCase {
    const char* name;
    std::function<void(ClassLook&)> reach;
    Screen screen;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

struct ClassScreensLook : ClassLook, ::testing::WithParamInterface<LookCase> {};

TEST_P(ClassScreensLook, EveryTextHasContrastAndTheAnswersSizeAtFullScreen)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(*this));
    ASSERT_EQ(ui.screens->current(), GetParam().screen);
    expectReadableFromTheBack();
}

const LookCase LookCases[] = {
    {"Lobby", [](ClassLook& t) { t.open(Way::Click); t.join(QStringLiteral("Anna")); }, Screen::ClassLobby},
    {"Round", [](ClassLook& t) { t.reachRound(); }, Screen::ClassQuestion},
    {"Verdict", [](ClassLook& t) { t.reachVerdict(); }, Screen::ClassVerdict},
    {"Bonus", [](ClassLook& t) { t.reachBonus(); }, Screen::ClassBonus},
    {"Podium", [](ClassLook& t) { t.reachEnd(false); }, Screen::ClassEnd},
    {"Ranking", [](ClassLook& t) { t.reachEnd(true); }, Screen::ClassEnd},
    {"TeamsVerdict", [](ClassLook& t) { t.reachTeamsVerdict(); }, Screen::ClassVerdict},
    {"TeamsPodium", [](ClassLook& t) { t.reachTeamsVerdict(); t.reachEndFromVerdict(false); }, Screen::ClassEnd},
    {"TeamsRanking", [](ClassLook& t) { t.reachTeamsVerdict(); t.reachEndFromVerdict(true); }, Screen::ClassEnd},
};

INSTANTIATE_TEST_SUITE_P(Klassenquiz, ClassScreensLook, ::testing::ValuesIn(LookCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
