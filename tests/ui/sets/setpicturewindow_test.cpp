// A set's pictures on the board of the real window: between rounds in the category card's place
// and larger than it, during the question between its text and the answers, decoded before the
// question opens, painted as stored at every scale, and heard by a screen reader as its Bildtext.
#include "gameplay.h"
#include "questionphotos.h"
#include "reviewlist.h"
#include "reviewpanel.h"
#include "practiceview.h"
#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// The two colours differ by 208 + 64 + 160 = 432 in near()'s measure, far beyond its limit of 24,
// so a pixel can't pass for both.
const QColor Orange(0xF0, 0xA0, 0x20);
const QColor Blue(0x20, 0x60, 0xC0);

// 300 x 200: the upper half orange, the lower blue, stored with a palette of two colours at one
// bit a pixel, as image programs save a flag.
QByteArray twoColourPng()
{
    // In this format setPixel takes an index into the colour table, not a colour: 0 is orange, 1
    // blue. A new QImage holds no defined pixels, so the loops write each one; rows 0 to 99 become
    // orange, 100 to 199 blue.
    QImage image(300, 200, QImage::Format_Mono);
    image.setColorTable({Orange.rgb(), Blue.rgb()});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, y < 100 ? 0 : 1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name whose ending could tell the format, so it must be named here.
    image.save(&buffer, "PNG");
    return bytes;
}

// Adds up the differences of the three channels. Smoothing may shift a colour a little: 8 + 8 + 7
// = 23 still passes, 8 + 8 + 8 = 24 does not.
bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24; }

// Puts two sets on disk before each test. A test that plays a game calls startWithSet() first,
// then waitForThePicture() while the board still stands between rounds, and only then
// showQuestion(), so the picture has to be there before the question opens.
struct SetPictureWindow : GamePlay {
    // Only names the folder; SetUp creates it. It is built from w, which the base class has
    // constructed by then.
    QDir fragen{w.dir.filePath(QStringLiteral("fragen"))};

    void SetUp() override
    {
        GamePlay::SetUp();
        // Opening a QFile for writing creates no folders, so this comes first. Each set's pictures
        // lie in a folder named like its CSV file, and the Bild column gives just the file name.
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen/Flaggen"));
        QFile picture(fragen.filePath(QStringLiteral("Flaggen/zwei.png")));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(twoColourPng());
        picture.close();
        // Another set asks the same with a picture of its own: the Rückblick never takes that one.
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen/Andere"));
        QFile other(fragen.filePath(QStringLiteral("Andere/blau.png")));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        QImage blue(30, 20, QImage::Format_RGB32);
        blue.fill(Blue);
        blue.save(&other, "PNG");
        other.close();
        QFile otherSet(fragen.filePath(QStringLiteral("Andere.csv")));
        ASSERT_TRUE(otherSet.open(QIODevice::WriteOnly));
        // Round and question match those of Flaggen; answers, picture and Bildtext differ, so a
        // mix-up of the two sets shows in the description and in the pixels.
        otherSet.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\n"
                       "1;Welche Farben hat diese Flagge?;Blau;Rot;Grün;Gelb;blau.png;Ganz blau\n");
        otherSet.close();
        QFile set(fragen.filePath(QStringLiteral("Flaggen.csv")));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        // Round 2 leaves Bild and Bildtext empty, which gives the tests a round of the same set
        // without a picture. The file is closed by its destructor as SetUp returns, before the
        // test body reads the folder.
        set.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\n"
                  "1;Welche Farben hat diese Flagge?;Orange und Blau;Rot und Weiß;Grün;Schwarz;zwei.png;"
                  "Oben orange, unten blau\n"
                  "2;Wie viele Beine hat eine Spinne?;Acht;Sechs;Vier;Zehn;;\n");
    }
    void startWithSet()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        w.settleSetChecks();
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = box->findText(QStringLiteral("Flaggen"), Qt::MatchExactly);
        // findText gives -1 for a missing entry, and entry 0 is the game's own questions, so a
        // set's index is at least 1.
        ASSERT_GT(index, 0) << "the set is offered";
        box->setCurrentIndex(index);
        // QComboBox sends activated only when a user picks an entry, not on setCurrentIndex, so
        // the test sends it itself.
        emit box->activated(index);
        ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    }
    void waitForThePicture()
    {
        // Runs the event loop until the picture has arrived, for at most five seconds. It watches
        // the question's photo even while that one is not yet on show.
        QTRY_VERIFY_WITH_TIMEOUT(!ui.play.questionPhoto->image().isNull(), 5000);
    }
    // Gives the part's rectangle in the stage's coordinates, so that widgets with different
    // parents can be compared. The stage must be an ancestor of the part.
    QRect shownOnStage(QWidget* part) const { return QRect(part->mapTo(ui.stage, QPoint(0, 0)), part->size()); }
};

TEST_F(SetPictureWindow, BetweenRoundsThePictureTakesTheCardsPlaceLarger)
{
    startWithSet();
    // Checked before the wait: the photo holds the card's place even if its picture is still being
    // decoded.
    EXPECT_TRUE(ui.play.roundPhoto->isVisible());
    EXPECT_FALSE(ui.play.neutralCategoryPicture->isVisible());
    for (Image* picture : ui.play.categoryPictures)
        EXPECT_FALSE(picture->isVisible());
    waitForThePicture();
    // Compares the picture as drawn, not the widget around it. The hidden card still has its size
    // to compare with.
    EXPECT_GT(ui.play.roundPhoto->imageRect().height(), ui.play.neutralCategoryPicture->height());
}

TEST_F(SetPictureWindow, DuringTheQuestionItStandsBetweenTextAndAnswersAsStored)
{
    startWithSet();
    waitForThePicture();
    showQuestion();
    Photo* photo = ui.play.questionPhoto;
    ASSERT_TRUE(photo->isVisible());
    EXPECT_TRUE(ui.play.questionText->isVisible());
    const QRect picture = shownOnStage(photo).adjusted(0, 0, 0, 0);
    // imageRect() counts from the photo's own corner, so it is moved to the stage before it meets
    // the text and the answers.
    const QRect drawn = photo->imageRect().translated(picture.topLeft());
    const QFontMetrics metrics(ui.play.questionText->fittedFont());
    // Measures the wrapped text with the label's own font, box and flags, since the label may
    // reach further down than its words. Top plus height is the first row below the text, so a
    // picture starting exactly there does not overlap.
    const int textBottom = shownOnStage(ui.play.questionText).top()
                         + metrics.boundingRect(ui.play.questionText->textBox(), ui.play.questionText->textFlags(),
                                                ui.play.questionText->shownText()).height();
    EXPECT_GE(drawn.top(), textBottom);
    for (Label* answer : ui.play.answerFields)
        EXPECT_FALSE(drawn.intersects(shownOnStage(answer))) << answer->shownText().toStdString();
    // An empty rectangle intersects nothing, so without this the checks above could pass with no
    // picture drawn.
    EXPECT_GT(drawn.height(), 40);
    // As stored: the orange half above, the blue below, no dithering of the palette.
    const QImage shot = photo->grab().toImage();
    // These coordinates fit the grabbed image as long as one widget pixel is one image pixel, that
    // is at a device pixel ratio of 1.
    const QRect r = photo->imageRect();
    // The points keep clear of smoothed edges: three pixels in from the sides, and in the middle
    // of each half. At a height of 100 they lie at rows 25 and 75, with the colours meeting at 50.
    for (int x : {r.left() + 3, r.center().x(), r.right() - 3}) {
        EXPECT_TRUE(near(shot.pixelColor(x, r.top() + r.height() / 4), Orange)) << x;
        EXPECT_TRUE(near(shot.pixelColor(x, r.top() + r.height() * 3 / 4), Blue)) << x;
    }
}

TEST_F(SetPictureWindow, AScreenReaderHearsTheBildtext)
{
    startWithSet();
    waitForThePicture();
    showQuestion();
    // Qt keeps and owns this interface; the test must not delete it.
    QAccessibleInterface* photo = QAccessible::queryAccessibleInterface(ui.play.questionPhoto);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->role(), QAccessible::Graphic);
    EXPECT_EQ(photo->text(QAccessible::Name), QStringLiteral("Oben orange, unten blau"));
}

TEST_F(SetPictureWindow, ARoundWithoutAPictureShowsItsCategoryAsBefore)
{
    startWithSet();
    waitForThePicture();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    // showQuestion() would run on past the screen between rounds, where the category card is to be
    // seen, so the ticks are counted out here.
    while (!ui.screens->isOpen(Screen::BetweenRounds))
        game.transitionTick();
    ASSERT_EQ(game.round(), 2);
    EXPECT_FALSE(ui.play.roundPhoto->isVisible());
    // Index 1 is round 2. The set has no Kategorie column, so the round's own category shows.
    EXPECT_TRUE(ui.play.categoryPictures[1]->isVisible());
    showQuestion();
    EXPECT_FALSE(ui.play.questionPhoto->isVisible());
}

TEST_F(SetPictureWindow, TheRueckblickShowsTheChosenRoundsPictureBesideItsAnswers)
{
    startWithSet();
    waitForThePicture();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1])); // wrong: the game is over
    runWaitingEvents();
    w.window->review().open();
    // Taken while no picture is beside the details, as the measure for both the narrowing and the
    // return to full width below.
    const double fullWidth = ui.review.details->twipsWidth();
    EXPECT_FALSE(ui.review.photo->isVisible()); // no round chosen yet
    ui.review.rounds->choose(0);
    QTRY_VERIFY_WITH_TIMEOUT(ui.review.photo->isVisible(), 5000);
    EXPECT_FALSE(ui.review.photo->image().isNull());
    EXPECT_EQ(ui.review.photo->description(), QStringLiteral("Oben orange, unten blau"));
    // Row 20 of the stored 300 x 200 lies in the orange half; the other set's picture, 30 x 20,
    // has no column 150 at all.
    EXPECT_TRUE(near(ui.review.photo->image().pixelColor(150, 20), Orange));
    // Both rectangles are mapped to the panel, since intersects() means something only within one
    // coordinate system.
    const QRect details(ui.review.details->mapTo(ui.review.panel, QPoint()), ui.review.details->size());
    const QRect photo(ui.review.photo->mapTo(ui.review.panel, QPoint()), ui.review.photo->size());
    EXPECT_FALSE(details.intersects(photo));
    EXPECT_LT(ui.review.details->twipsWidth(), fullWidth);
    // Saves a picture of the window only when the variable names a folder, which must exist
    // already.
    if (const QString shots = qEnvironmentVariable("KOLIBRIX_SHOTS"); !shots.isEmpty())
        ui.window->grab().save(shots + QStringLiteral("/review.png"));
    ui.review.rounds->choose(1); // Kolibrix's own question: no picture
    QTRY_VERIFY_WITH_TIMEOUT(!ui.review.photo->isVisible(), 5000);
    // Compares exactly, so the width must be restored to its old value, not merely come close.
    EXPECT_EQ(ui.review.details->twipsWidth(), fullWidth);
}

TEST_F(SetPictureWindow, UebenShowsThePictureBetweenTheQuestionAndItsAnswers)
{
    w.settleSetChecks();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
    ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
    const QList<QListWidgetItem*> rows = ui.practice.choices->findItems(QStringLiteral("Fragenset: Flaggen"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    ui.practice.choices->setCurrentItem(rows[0]);
    ASSERT_TRUE(clickLikePlayer(ui.practice.goButton));
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    bool seen = false;
    // Either question may come first, so each pass tells by the text which one it has. Two passes
    // are enough for the set's two questions.
    for (int asked = 0; asked < 2 && ui.screens->current() == Screen::Practice; ++asked) {
        const bool withPicture = ui.play.questionText->shownText() == QStringLiteral("Welche Farben hat diese Flagge?");
        if (withPicture) {
            QTRY_VERIFY_WITH_TIMEOUT(!ui.play.questionPhoto->image().isNull(), 5000);
            EXPECT_TRUE(ui.play.questionPhoto->isVisible());
            EXPECT_EQ(ui.play.questionPhoto->description(), QStringLiteral("Oben orange, unten blau"));
            seen = true;
        } else {
            EXPECT_FALSE(ui.play.questionPhoto->isVisible());
        }
        // Right or wrong does not matter here; an answer is needed before going on to the next
        // question.
        ASSERT_TRUE(clickLikePlayer(w.window->board().fieldAt(0)));
        ASSERT_TRUE(clickLikePlayer(ui.practice.nextButton));
    }
    // Without this the test would pass even if the question with the picture had never been asked.
    EXPECT_TRUE(seen);
}

} // namespace
