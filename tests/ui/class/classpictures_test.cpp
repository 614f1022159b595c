// A set's picture in a Klassenquiz through the real window: on the projector's board during the
// round, and on the phones only when the teacher ticks "Bilder auf den Handys" in the lobby.
// With KOLIBRIX_SHOTS set to a folder, the board is saved there to be looked at.
#include "classplay.h"
#include "questionphotos.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Builds the test picture in memory: the fill makes all 300 columns red, then the loop turns
// columns 100 to 199 white, which leaves three upright bands of 100 each. Returns it encoded as
// PNG, ready to be written to a file.
QByteArray flag()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0xD9, 0x10, 0x23));
    for (int y = 0; y < 200; ++y)
        for (int x = 100; x < 200; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The parameter says whether the teacher ticks the box for the phones. SetUp puts the set and its
// picture on disk, then openWithTheSet picks that set and goes on to the lobby.
struct ClassPictures : ClassPlay, ::testing::WithParamInterface<bool> {
    void SetUp() override
    {
        ClassPlay::SetUp();
        // Creates "fragen" along with "Flaggen"; opening a file for writing does not create
        // missing folders.
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen/Flaggen"));
        QFile picture(w.dir.filePath(QStringLiteral("fragen/Flaggen/peru.png")));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(flag());
        picture.close();
        QFile set(w.dir.filePath(QStringLiteral("fragen/Flaggen.csv")));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        // The Bild column holds the bare file name, while the picture lies in the folder named
        // like the set: Flaggen.csv goes with Flaggen/peru.png.
        set.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\n"
                  "1;Welches Land hat diese Flagge?;Peru;Chile;Kanada;Japan;peru.png;Rot, weiß, rot\n");
    }
    void openWithTheSet()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        w.settleSetChecks();
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = box->findText(QStringLiteral("Flaggen"), Qt::MatchExactly);
        // findText gives -1 for a missing set, and 0 would be the list's first entry, so both fail
        // here.
        ASSERT_GT(index, 0);
        box->setCurrentIndex(index);
        // Qt sends activated only when a user chooses, not on setCurrentIndex, so the test sends
        // it itself.
        emit box->activated(index);
        press(Qt::Key_F3);
        ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    }
};

TEST_P(ClassPictures, TheBoardShowsThePictureAndThePhonesWhenTheTeacherSaysSo)
{
    const bool onPhones = GetParam();
    openWithTheSet();
    ASSERT_TRUE(ui.klass.picturesOnPhones->isVisible());
    EXPECT_FALSE(ui.klass.picturesOnPhones->isChecked());
    if (onPhones)
        ASSERT_TRUE(clickLikePlayer(ui.klass.picturesOnPhones));
    EXPECT_EQ(ui.klass.picturesOnPhones->isChecked(), onPhones);
    // The box stands clear of the words above it that tell how a phone gets in, and of the QR code.
    Label* hint = ui.klass.hint;
    // Measures the words as drawn, not the label's whole box, then moves them by the label's
    // position to compare them with the tick box's geometry.
    const QRect words = QFontMetrics(hint->fittedFont())
                            .boundingRect(hint->textBox(), hint->textFlags(), hint->drawnText())
                            .translated(hint->pos());
    EXPECT_FALSE(words.intersects(ui.klass.picturesOnPhones->geometry()));
    EXPECT_FALSE(ui.klass.qrCode->geometry().intersects(hint->geometry()));
    if (const QString shots = qEnvironmentVariable("KOLIBRIX_SHOTS"); !shots.isEmpty())
        ui.window->grab().save(shots + QStringLiteral("/class-lobby.png"));
    PhoneClient& anna = join(QStringLiteral("Anna"));
    press(Qt::Key_Return); // "Los geht's"
    ASSERT_EQ(room.round(), 1);
    const QJsonObject round = anna.waitForRound(1);
    ASSERT_EQ(round.value("question").toString(), QStringLiteral("Welches Land hat diese Flagge?"));
    if (onPhones) {
        const QJsonObject picture = anna.waitFor(QStringLiteral("picture"));
        EXPECT_TRUE(picture.value("src").toString().startsWith(QStringLiteral("/bild/1-")));
        EXPECT_EQ(picture.value("text").toString(), QStringLiteral("Rot, weiß, rot"));
    } else {
        // A message that must not come cannot be waited for, so the test lets a fixed time pass
        // with events running, then looks through everything received.
        QTest::qWait(300); // the picture's message would come right behind the round's
        for (const QJsonObject& message : anna.received)
            EXPECT_NE(message.value("type").toString(), QStringLiteral("picture"));
    }

    // Polls for up to 5 seconds with events running, as imageRect below needs the image.
    QTRY_VERIFY_WITH_TIMEOUT(!ui.play.questionPhoto->image().isNull(), 5000);
    EXPECT_TRUE(ui.play.questionPhoto->isVisible());
    EXPECT_EQ(ui.play.questionPhoto->description(), QStringLiteral("Rot, weiß, rot"));
    // Takes the area of the image itself, in the stage's coordinates like the answers' boxes
    // below, so that the two can be compared.
    const QRect drawn = ui.play.questionPhoto->imageRect().translated(ui.play.questionPhoto->mapTo(ui.stage, QPoint()));
    for (Label* answer : ui.play.answerFields)
        EXPECT_FALSE(drawn.intersects(QRect(answer->mapTo(ui.stage, QPoint()), answer->size())));
    if (const QString shots = qEnvironmentVariable("KOLIBRIX_SHOTS"); !shots.isEmpty())
        ui.window->grab().save(shots + QStringLiteral("/class-board.png"));
}

// Runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(BoardAndPhones, ClassPictures, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "onThePhones" : "boardOnly"; });

} // namespace
