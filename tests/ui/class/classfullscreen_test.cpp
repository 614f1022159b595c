// F8 on every screen of the Klassenquiz, through the real window with real phones: full screen
// and back show the same screen with the same parts, each at its place times the stage's factor,
// the stage centred on black; the pictures and the QR code painted afresh at their new size; and
// the room as it was: the same players, all still connected, the same round, its clock going on.
// Run on a screen of the size of a classroom's projector (see CMakeLists.txt).
#include "artwork.h"
#include "classplay.h"
#include "fullscreen.h"
#include "qrcode.h"
#include "standinpictures.h"
#include <QScreen>
#include <functional>

namespace {

// The parts the player sees, each at its place on the stage in pixels.
using Places = std::map<QWidget*, QRect>;

struct RoomState {
    std::vector<std::pair<QString, bool>> players; // name, connected
    int round;
    ClassRoom::Phase phase;
    bool paused;
    int tenths;
};

struct F8Case {
    const char* name;
    Screen screen;
    std::function<void(struct ClassFullScreen&)> reach;
    std::function<std::vector<QWidget*>(const Elements&)> mustShow;
    bool clockRuns;
};

void PrintTo(const F8Case& c, std::ostream* os) { *os << c.name; }

// The mean difference of two pictures of the same size, per channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Every pixel of the code black or white, and every module a square of whole pixels as large as
// the code's size allows: painted at the size shown, not an enlarged picture of a smaller one.
void expectSharpQrCode(QrCode& code)
{
    const QImage image = code.grab().toImage();
    const int side = int(std::min(image.width(), image.height()));
    const int module = side / (code.modules() + 2 * QrCode::QuietZone);
    ASSERT_GE(module, 1);
    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y;
            darkPixels += p == 0;
        }
    int darkModules = 0;
    for (int y = 0; y < code.modules(); ++y)
        for (int x = 0; x < code.modules(); ++x)
            darkModules += code.dark(x, y);
    EXPECT_EQ(darkPixels, darkModules * module * module) << "modules of " << module << " pixels";
}

struct ClassFullScreen : ClassPlay, ::testing::WithParamInterface<F8Case> {
    // The stage is 631 x 457 pixels in a window; full screen enlarges it to the largest size the
    // screen takes.
    double expectedFactor() const
    {
        const QSize s = w.window->screen()->geometry().size();
        return std::min(s.width() / 631.0, s.height() / 457.0);
    }
    Places shownPlaces() const
    {
        Places places;
        std::vector<QWidget*> parts{ui.klass.players, ui.klass.ranking};
        for (Element* e : ui.stage->findChildren<Element*>())
            parts.push_back(e);
        for (QWidget* part : parts)
            if (part->isVisible())
                places[part] = QRect(part->mapTo(ui.stage, QPoint(0, 0)), part->size());
        // The time bar shortens as the room's clock runs on meanwhile: its place, not its length.
        for (QWidget* bar : {static_cast<QWidget*>(ui.play.timeBar), static_cast<QWidget*>(ui.play.timeBarBack)})
            if (places.count(bar))
                places[bar].setHeight(0);
        return places;
    }
    RoomState roomState() const
    {
        RoomState s{{}, room.round(), room.phase(), room.isPaused(), room.tenths()};
        for (const RoomPlayer& p : room.players())
            s.players.emplace_back(p.name, p.connected);
        return s;
    }
    // F8 through the window, then the frames that follow until every picture on the screen is
    // painted at its new size.
    void pressF8()
    {
        press(Qt::Key_F8);
        QTest::qWait(1);
        for (int i = 0; i < 100 && !picturesAtTheirSize(); ++i)
            QTest::qWait(20);
    }
    // Shown and not covered by a panel over it (which it is not painted under).
    static bool seen(QWidget* part) { return part->isVisible() && widgetUnderPointer(part) == part; }
    bool picturesAtTheirSize() const
    {
        if (StandInPictures::allowed())
            return false;
        for (Image* image : ui.stage->findChildren<Image*>())
            if (seen(image) && !Artwork::isKept(image->picture(), image->size(), image->devicePixelRatioF()))
                return false;
        return true;
    }
    QImage stageAsShown() const { return ui.stage->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void expectRoomAsBefore(const RoomState& before)
    {
        const RoomState now = roomState();
        EXPECT_TRUE(room.isOpen());
        EXPECT_EQ(now.players, before.players);
        EXPECT_EQ(now.round, before.round);
        EXPECT_EQ(now.phase, before.phase);
        EXPECT_EQ(now.paused, before.paused);
        if (GetParam().clockRuns) {
            EXPECT_TRUE(ui.timers.classClock->isActive());
            EXPECT_GE(now.tenths, before.tenths); // never started afresh
        } else {
            EXPECT_EQ(now.tenths, before.tenths);
        }
        for (const auto& [name, phone] : phones)
            EXPECT_TRUE(phone->connected()) << name.toStdString();
    }
};

TEST_P(ClassFullScreen, F8ThereAndBackShowsTheSameScreenAtTheNewScaleAndKeepsTheRoom)
{
    const F8Case& c = GetParam();
    open(Way::F3);
    join(QStringLiteral("Anna"));
    join(QStringLiteral("Bert"));
    ASSERT_NO_FATAL_FAILURE(c.reach(*this));
    ASSERT_EQ(ui.screens->current(), c.screen);
    for (QWidget* part : c.mustShow(ui))
        ASSERT_TRUE(part->isVisible()) << part->objectName().toStdString();
    const Places inWindow = shownPlaces();
    const QImage windowStage = stageAsShown();
    const RoomState before = roomState();

    pressF8();
    ASSERT_EQ(w.window->fullScreen().mode(), 1);
    EXPECT_EQ(ui.screens->current(), c.screen);
    EXPECT_TRUE(picturesAtTheirSize());
    const double factor = expectedFactor();
    const QRect stage = ui.stage->geometry();
    EXPECT_LE(std::abs(stage.center().x() - w.window->rect().center().x()), 1);
    EXPECT_LE(std::abs(stage.center().y() - w.window->rect().center().y()), 1);
    EXPECT_NEAR(stage.width(), 625 * factor, 1);
    EXPECT_NEAR(stage.height(), 449 * factor, 1);
    // Each part where it stood, enlarged by the factor: edges rounded to whole pixels at each level.
    const Places full = shownPlaces();
    EXPECT_EQ(full.size(), inWindow.size());
    const double slack = factor + 1;
    for (const auto& [part, was] : inWindow) {
        ASSERT_TRUE(full.count(part)) << part->objectName().toStdString() << " is no longer shown";
        const QRect now = full.at(part);
        EXPECT_NEAR(now.left(), was.left() * factor, slack) << part->objectName().toStdString();
        EXPECT_NEAR(now.top(), was.top() * factor, slack) << part->objectName().toStdString();
        EXPECT_NEAR(now.width(), was.width() * factor, slack) << part->objectName().toStdString();
        EXPECT_NEAR(now.height(), was.height() * factor, slack) << part->objectName().toStdString();
    }
    // The screen as it was, only larger: nothing black in its place, nothing of another screen.
    const QImage fullStage = stageAsShown();
    EXPECT_LT(meanDifference(fullStage.scaled(windowStage.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                             windowStage),
              12);
    if (ui.klass.qrCode->isVisible())
        expectSharpQrCode(*ui.klass.qrCode);
    expectRoomAsBefore(before);

    pressF8();
    ASSERT_EQ(w.window->fullScreen().mode(), 0);
    EXPECT_EQ(ui.screens->current(), c.screen);
    EXPECT_TRUE(picturesAtTheirSize());
    EXPECT_EQ(shownPlaces(), inWindow);
    EXPECT_LT(meanDifference(stageAsShown(), windowStage), 3);
    if (ui.klass.qrCode->isVisible())
        expectSharpQrCode(*ui.klass.qrCode);
    expectRoomAsBefore(before);
}

void toRound(ClassFullScreen& t)
{
    t.press(Qt::Key_Return);
    ASSERT_EQ(t.ui.screens->current(), Screen::ClassQuestion);
    ASSERT_NO_FATAL_FAILURE(t.tap(QStringLiteral("Anna"), t.answer(0)));
    t.tickClock(15);
}

void toVerdict(ClassFullScreen& t)
{
    ASSERT_NO_FATAL_FAILURE(toRound(t));
    ASSERT_NO_FATAL_FAILURE(t.tap(QStringLiteral("Bert"), t.answer(2)));
    ASSERT_EQ(t.ui.screens->current(), Screen::ClassVerdict);
}

const F8Case Cases[] = {
    {"Lobby", Screen::ClassLobby, [](ClassFullScreen&) {},
     [](const Elements& ui) -> std::vector<QWidget*> {
         const ClassScreen& k = ui.klass;
         return {k.qrCode, k.address, k.code, k.playerCount, k.players, k.goButton, k.backButton};
     },
     false},
    {"Round", Screen::ClassQuestion, toRound,
     [](const Elements& ui) -> std::vector<QWidget*> {
         return {ui.play.questionText, ui.play.timeBar, ui.play.pointsToWin, ui.klass.answered, ui.klass.countdown};
     },
     true},
    {"PausedRound", Screen::ClassQuestion,
     [](ClassFullScreen& t) {
         ASSERT_NO_FATAL_FAILURE(toRound(t));
         t.press(Qt::Key_P);
     },
     [](const Elements& ui) -> std::vector<QWidget*> { return {ui.play.questionText, ui.play.timeBar, ui.klass.paused}; },
     false},
    {"Verdict", Screen::ClassVerdict, toVerdict,
     [](const Elements& ui) -> std::vector<QWidget*> {
         const ClassScreen& k = ui.klass;
         return {k.counts[0], k.counts[3], k.topFive[0], k.topFive[1], k.question, k.nextButton, k.answered};
     },
     false},
    {"KlassenquizBeenden", Screen::ClassQuit,
     [](ClassFullScreen& t) {
         ASSERT_NO_FATAL_FAILURE(toRound(t));
         t.press(Qt::Key_Escape);
     },
     [](const Elements& ui) -> std::vector<QWidget*> {
         return {ui.klass.confirmationText, ui.klass.confirmButton, ui.klass.cancelButton, ui.play.questionText};
     },
     false},
    {"Bonus", Screen::ClassBonus,
     [](ClassFullScreen& t) {
         ASSERT_NO_FATAL_FAILURE(toVerdict(t));
         for (int round = 2; round <= 20; ++round) {
             t.press(Qt::Key_Return);
             t.tickClock(300);
         }
         t.press(Qt::Key_Return);
         ASSERT_EQ(t.ui.screens->current(), Screen::ClassBonus);
     },
     [](const Elements& ui) -> std::vector<QWidget*> {
         const ClassScreen& k = ui.klass;
         return {k.bonusHeading, k.bonusText, k.bonusChange, k.bonusNextButton};
     },
     false},
    {"End", Screen::ClassEnd,
     [](ClassFullScreen& t) {
         ASSERT_NO_FATAL_FAILURE(toVerdict(t));
         for (int round = 2; round <= 20; ++round) {
             t.press(Qt::Key_Return);
             t.tickClock(300);
         }
         t.press(Qt::Key_Return);
         t.press(Qt::Key_Return);
     },
     [](const Elements& ui) -> std::vector<QWidget*> {
         const ClassScreen& k = ui.klass;
         return {k.podium[0], k.podium[1], k.podiumSteps, k.balloons, k.saveButton, k.endButton};
     },
     false},
    {"Ranking", Screen::ClassEnd,
     [](ClassFullScreen& t) {
         ASSERT_NO_FATAL_FAILURE(toVerdict(t));
         for (int round = 2; round <= 20; ++round) {
             t.press(Qt::Key_Return);
             t.tickClock(300);
         }
         t.press(Qt::Key_Return);
         t.press(Qt::Key_Return);
         t.w.window->classView().endCelebration();
     },
     [](const Elements& ui) -> std::vector<QWidget*> {
         const ClassScreen& k = ui.klass;
         return {k.ranking, k.saveButton, k.endButton};
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Klassenquiz, ClassFullScreen, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
