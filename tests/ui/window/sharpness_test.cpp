// Pictures are painted by code at the size they are shown at, so an enlarged stage and a screen of
// a higher pixel ratio get sharper pictures, not enlarged bitmaps. A sharp picture has more
// distinct colours than an enlarged one with square pixels (its edges are smoothed at the finer
// grid), and steeper edges than an enlarged one with blended pixels.
#include "artwork.h"
#include "stagescaling.h"
#include "standinpictures.h"
#include "testwindow.h"
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The mean of the squared steps in brightness between neighbours in a row: high where edges are
// steep, low where an edge is spread over several pixels.
double edgeSteepness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x) {
            const int step = qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y));
            sum += double(step) * step;
        }
    return sum / (double(image.width()) * image.height());
}

Image* shownTitle(Elements& ui)
{
    for (Image* title : ui.welcome.titles)
        if (title->isVisible())
            return title;
    return nullptr;
}

struct Sharpness : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    void TearDown() override { StageScaling::apply(w.window.get(), 1); }
};

TEST_F(Sharpness, AStageThreeTimesAsLargeShowsPicturesPaintedAtThatSize)
{
    Image* title = shownTitle(ui);
    ASSERT_NE(title, nullptr);
    const QImage small = title->grab().toImage();
    StageScaling::apply(w.window.get(), 3);
    const QImage large = title->grab().toImage();
    ASSERT_EQ(large.size(), small.size() * 3);

    const QImage squarePixels = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage blended = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(distinctColours(large), distinctColours(squarePixels) * 3 / 2);
    EXPECT_GT(edgeSteepness(large), edgeSteepness(blended) * 3 / 2);
}

TEST_F(Sharpness, AScreenOfPixelRatio2ShowsPicturesPaintedAtTwiceTheirSize)
{
    if (w.window->devicePixelRatioF() != 2)
        GTEST_SKIP() << "needs a screen of pixel ratio 2 (QT_SCALE_FACTOR=2)";
    Image* title = shownTitle(ui);
    ASSERT_NE(title, nullptr);
    const QImage shown = title->grab().toImage();
    ASSERT_EQ(shown.size(), title->size() * 2);
    const QImage atRatio1 = Artwork::pixmap(title->picture(), title->size(), 1).toImage();
    const QImage squarePixels = atRatio1.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage blended = atRatio1.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(distinctColours(shown), distinctColours(squarePixels) * 3 / 2);
    EXPECT_GT(edgeSteepness(shown), edgeSteepness(blended) * 3 / 2);
}

// The first frame after F8 may show a picture at its former size, scaled; right after that frame
// it is painted at its new size and shown so, and later paints get no stand-ins.
TEST_F(Sharpness, AfterTheFirstFrameOfF8ThePicturesArePaintedAtTheirNewSize)
{
    PictureBox* logo = ui.intro.logo; // the intro's first picture, on top at the start
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    QTest::qWait(50); // shown at the window's size first
    ASSERT_TRUE(logo->isVisible());
    const QSize before = logo->size();
    const qreal dpr = logo->devicePixelRatioF();
    ASSERT_TRUE(Artwork::isKept(Picture::Logo, before, dpr));
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    ASSERT_GT(logo->width(), before.width());
    const auto sharp = [&] { return Artwork::isKept(Picture::Logo, logo->size(), dpr) && !StandInPictures::allowed(); };
    for (int i = 0; i < 100 && !sharp(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(Artwork::isKept(Picture::Logo, logo->size(), dpr));
    EXPECT_FALSE(StandInPictures::allowed());
}

// F8 during a dissolve: the cells painted so far stay where they were on the picture.
TEST_F(Sharpness, PaintedCellsKeepTheirPlaceOnThePictureWhenTheStageGrows)
{
    PictureBox* logo = ui.intro.logo;
    logo->setForeColor(Qt::red);
    logo->fillBox(0, 0, logo->twipsWidth() / 2, logo->twipsHeight()); // the left half
    StageScaling::apply(w.window.get(), 3);
    const QImage shown = logo->rendered();
    ASSERT_EQ(shown.size(), QSize(505, 233) * 3 * logo->devicePixelRatioF());
    const int y = shown.height() / 2;
    EXPECT_EQ(shown.pixelColor(shown.width() * 45 / 100, y), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(shown.width() * 55 / 100, y), QColor(Qt::red));
}

} // namespace
