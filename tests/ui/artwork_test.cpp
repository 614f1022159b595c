// The pictures: every one the window shows is painted at its element's size, and painted once.
#include "artwork.h"
#include "image.h"
#include "picturebox.h"
#include "testwindow.h"
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// What lookAt measures in a picture. Red and green are means from 0 to 255 over the pixels that
// are not fully transparent; they stay 0 for a blank picture.
struct Look {
    bool blank = true;    // no pixel painted at all
    int colours = 0;      // distinct pixel values
    double red = 0, green = 0;
};

Look lookAt(const QPixmap& pixmap)
{
    // ARGB32 holds colours not multiplied by alpha, so a half-transparent edge adds its own red
    // and green, not darkened ones.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Look look;
    QSet<QRgb> seen;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // Transparent pixels count as a value too: a shape of one flat colour on a clear
            // ground gives 2 colours.
            seen.insert(px);
            if (qAlpha(px) > 0) {
                look.blank = false;
                look.red += qRed(px);
                look.green += qGreen(px);
                weight += 1;
            }
        }
    look.colours = seen.size();
    // Sums become means here; two painted pixels with red 200 and 100 give 150. The check avoids
    // dividing by zero for a blank picture.
    if (weight > 0)
        look.red /= weight, look.green /= weight;
    return look;
}

// Every element of the window that shows a picture, with the picture and the size it is shown at.
struct Shown {
    QString element;
    Picture picture;
    QSize size;
};

// Asks the widgets themselves, so a new picture element is covered without a change here.
// findChildren also reaches nested and hidden widgets, so pictures of screens not yet open are
// included.
QList<Shown> picturesOf(QWidget* window)
{
    QList<Shown> shown;
    for (Image* image : window->findChildren<Image*>())
        if (image->picture() != Picture::None)
            shown.append({image->objectName(), image->picture(), image->size()});
    for (PictureBox* box : window->findChildren<PictureBox*>())
        if (box->picture() != Picture::None)
            shown.append({box->objectName(), box->picture(), box->size()});
    // A verdict mark shows the tick or, after a wrong answer, the cross.
    shown.append({QStringLiteral("verdict mark"), Picture::CrossMark, window->findChild<Image*>(QStringLiteral("VerdictMark1"))->size()});
    // Added by hand, since the loops above see only Image and PictureBox elements.
    shown.append({QStringLiteral("window icon"), Picture::Icon, QSize(32, 32)});
    shown.append({QStringLiteral("hand pointer"), Picture::HandPointer, QSize(32, 32)});
    return shown;
}

TEST(Artwork, EveryPictureOfTheWindowIsPaintedAtItsSize)
{
    TestWindow w;
    const QList<Shown> shown = picturesOf(w.window.get());
    QSet<Picture> covered;
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.element.toStdString());
        covered.insert(s.picture);
        for (const qreal dpr : {1.0, 2.0}) {
            const QPixmap pm = Artwork::pixmap(s.picture, s.size, dpr);
            // The pixel size grows with the ratio while the size on screen stays: the 32 by 32
            // icon at ratio 2 has 64 by 64 pixels and still measures 32 by 32.
            EXPECT_EQ(pm.size(), s.size * dpr);
            EXPECT_EQ(pm.deviceIndependentSize().toSize(), s.size);
            const Look look = lookAt(pm);
            EXPECT_FALSE(look.blank);
            EXPECT_GE(look.colours, 2) << "a picture of one colour only";
        }
    }
    // Every picture there is appears somewhere.
    for (int p = int(Picture::Titel1); p <= int(Picture::HandPointer); ++p)
        EXPECT_TRUE(covered.contains(Picture(p))) << "picture " << p << " is shown nowhere";
}

TEST(Artwork, RichtigIsGreenAndFalschIsRed)
{
    // Means over the whole picture are compared, so single pixels of another colour do not decide
    // the result.
    const Look right = lookAt(Artwork::pixmap(Picture::Richtig, QSize(241, 88)));
    const Look wrong = lookAt(Artwork::pixmap(Picture::Falsch, QSize(241, 88)));
    EXPECT_GT(right.green, right.red);
    EXPECT_GT(wrong.red, wrong.green);
}

// A player who cannot tell red from green still tells the tick from the cross: their light
// strokes lie in different places.
TEST(Artwork, TheTickAndTheCrossDifferInShapeNotOnlyInColour)
{
    const QImage tick = Artwork::pixmap(Picture::TickMark, QSize(57, 57)).toImage();
    const QImage cross = Artwork::pixmap(Picture::CrossMark, QSize(57, 57)).toImage();
    int differing = 0, stroke = 0;
    for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 57; ++x) {
            // Light and nearly opaque. qGray ignores alpha, so without the second condition a
            // transparent white pixel would count as part of the stroke.
            const bool inTick = qGray(tick.pixel(x, y)) > 200 && qAlpha(tick.pixel(x, y)) > 200;
            const bool inCross = qGray(cross.pixel(x, y)) > 200 && qAlpha(cross.pixel(x, y)) > 200;
            stroke += inTick;
            // Counts pixels that belong to just one of the two signs. Equal shapes would give 0,
            // whatever their background colours.
            differing += inTick != inCross;
        }
    // 57 * 57 / 20 is 162 in whole numbers, so the tick needs at least 163 light pixels. This also
    // keeps the next check from passing on a nearly empty sign.
    EXPECT_GT(stroke, 57 * 57 / 20); // the sign is there, not a hairline
    EXPECT_GT(differing, stroke / 2);
    // The colours must also hold at a small size, where the strokes take up few pixels.
    EXPECT_GT(lookAt(Artwork::pixmap(Picture::TickMark, QSize(19, 19))).green, lookAt(Artwork::pixmap(Picture::TickMark, QSize(19, 19))).red);
    EXPECT_GT(lookAt(Artwork::pixmap(Picture::CrossMark, QSize(19, 19))).red, lookAt(Artwork::pixmap(Picture::CrossMark, QSize(19, 19))).green);
}

TEST(Artwork, TheHandPointsWithItsFingertipAtTheHotSpot)
{
    const QImage hand = Artwork::pixmap(Picture::HandPointer, QSize(32, 32)).toImage();
    EXPECT_GT(qAlpha(hand.pixel(5, 0)), 0) << "the hot spot (5,0) lies on the fingertip";
    EXPECT_EQ(qAlpha(hand.pixel(20, 0)), 0) << "nothing but the finger reaches the top row";
}

TEST(Artwork, TheCacheHandsBackThePictureItPainted)
{
    const QPixmap first = Artwork::pixmap(Picture::ButtonStart, QSize(132, 67), 1.0);
    // Copies of a pixmap share its cache key and a newly painted one gets its own, so equal keys
    // show that nothing was painted again. The three lines below each change one thing, the
    // height, the ratio or the picture, and each must lead to another pixmap.
    EXPECT_EQ(Artwork::pixmap(Picture::ButtonStart, QSize(132, 67), 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(Artwork::pixmap(Picture::ButtonStart, QSize(132, 66), 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(Artwork::pixmap(Picture::ButtonStart, QSize(132, 67), 2.0).cacheKey(), first.cacheKey());
    EXPECT_NE(Artwork::pixmap(Picture::ButtonOK, QSize(132, 67), 1.0).cacheKey(), first.cacheKey());
}

TEST(Artwork, AForgottenPictureIsPaintedAfreshAtEverySizeAndTheOthersAreKept)
{
    // The test depends on these two numbers: 47 starts with the digit 4, so forgetting by a bare
    // text prefix would drop the slogan as well. If the enumeration changes, this stops the test
    // before it checks nothing of use.
    ASSERT_EQ(int(Picture::Titel4), 4);
    ASSERT_EQ(int(Picture::Slogan), 47); // its number begins with the title's
    // All three pictures must be in the cache before forget is called. The title is there at two
    // sizes and two ratios, so dropping only one entry would be noticed.
    const qint64 small = Artwork::pixmap(Picture::Titel4, QSize(40, 20), 1.0).cacheKey();
    const qint64 large = Artwork::pixmap(Picture::Titel4, QSize(80, 40), 2.0).cacheKey();
    const qint64 slogan = Artwork::pixmap(Picture::Slogan, QSize(40, 20), 1.0).cacheKey();
    Artwork::forget(Picture::Titel4);
    EXPECT_NE(Artwork::pixmap(Picture::Titel4, QSize(40, 20), 1.0).cacheKey(), small);
    EXPECT_NE(Artwork::pixmap(Picture::Titel4, QSize(80, 40), 2.0).cacheKey(), large);
    EXPECT_EQ(Artwork::pixmap(Picture::Slogan, QSize(40, 20), 1.0).cacheKey(), slogan);
}

} // namespace
