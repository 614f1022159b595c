// A picture for a row of the editor, chosen with "Bild wählen…" or dropped on the row from a file
// manager: checked, copied beside the set, named in "Bild", its words asked for in "Bildtext",
// and the saved set read back with its picture.
#include "editorwindow.h"
#include "../../sets/testpictures.h"
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

const QByteArray FlagAndRiver = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                             "1;Länder;Welches Land hat diese Flagge?;Österreich;Peru;Lettland;Kanada\r\n"
                             "2;Flüsse;Welcher Fluss fließt durch Wien?;Donau;Rhein;Elbe;Main\r\n";

struct EditorPictures : EditorWindow {
    QTemporaryDir downloads; // where the player's pictures come from
    QString chosen;          // what the dialog gives back

    QString offer(const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(downloads.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    void openErdkunde()
    {
        putSet(QStringLiteral("Erdkunde.csv"), FlagAndRiver);
        openSets();
        editSet(QStringLiteral("Erdkunde"));
        editor().setPictureDialog([this](std::function<void(const QString&)> give) { give(chosen); });
    }
    QString placed(const QString& name) const { return fragen.filePath(QStringLiteral("Erdkunde/") + name); }
    QByteArray placedBytes(const QString& name) const
    {
        QFile f(placed(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A file dragged from a file manager and dropped on the row's question.
    void drop(int row, const QString& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = table->visualRect(model().index(row, SetHeader::Question)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
        ASSERT_TRUE(move.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &dropped);
    }
};

// Chosen with the dialog for the chosen row: copied, named, and its words asked for at once.
TEST_F(EditorPictures, AChosenPictureIsCopiedNamedAndAsksForItsWords)
{
    openErdkunde();
    const QByteArray png = TestPictures::sound("png");
    chosen = offer(QStringLiteral("flagge-at.png"), png);
    table->setFocus();
    table->setCurrentIndex(model().index(0, SetHeader::Question));
    ASSERT_TRUE(clickLikePlayer(ui.editor.pictureButton));
    EXPECT_EQ(placedBytes(QStringLiteral("flagge-at.png")), png);
    EXPECT_EQ(model().text(0, SetHeader::Picture), QStringLiteral("flagge-at.png"));
    EXPECT_EQ(ui.editor.message->shownText(),
              QStringLiteral("Bild „flagge-at.png“ übernommen. Beschreibe es in „Bildtext“ für alle, die es nicht sehen."));
    EXPECT_EQ(table->currentIndex(), model().index(0, SetHeader::PictureText));
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr); // "Bildtext" is open for typing
    // Without words the picture is a fault of its row.
    press(Qt::Key_Escape);
    waitForCheck();
    ASSERT_EQ(editor().faults().size(), 1);
    EXPECT_TRUE(editor().faults()[0].contains(QStringLiteral("fehlt der „Bildtext“"))) << editor().faults()[0].toStdString();
    press(Qt::Key_F2);
    type(QStringLiteral("Rot, weiß, rot"));
    press(Qt::Key_Return);
    waitForCheck();
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Keine Fehler"));
    press(Qt::Key_S, Qt::ControlModifier);
    waitForCheck();

    EXPECT_TRUE(fileBytes(QStringLiteral("Erdkunde.csv")).startsWith("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\r\n"));
    const QuestionSet set = QuestionSet::read(fragen.filePath(QStringLiteral("Erdkunde.csv")), {});
    ASSERT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 2);
    EXPECT_EQ(set.questions[0].picture.bytes, png);
    EXPECT_EQ(set.questions[0].picture.text, QStringLiteral("Rot, weiß, rot"));
    EXPECT_TRUE(set.questions[1].picture.isEmpty());
    // Undo takes the picture's name back out of its row.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().text(0, SetHeader::Picture), QString());
}

// A picture file dropped on a row is that row's; Ctrl+B asks for one for the chosen row.
TEST_F(EditorPictures, APictureDroppedOnARowIsThatRowsAndCtrlBAsksForOne)
{
    openErdkunde();
    const QByteArray jpeg = TestPictures::sound("jpeg");
    drop(1, offer(QStringLiteral("donau.jpg"), jpeg));
    EXPECT_EQ(model().text(1, SetHeader::Picture), QStringLiteral("donau.jpg"));
    EXPECT_EQ(model().text(0, SetHeader::Picture), QString());
    EXPECT_EQ(placedBytes(QStringLiteral("donau.jpg")), jpeg);
    press(Qt::Key_Escape);
    chosen = offer(QStringLiteral("flagge.webp"), TestPictures::sound("webp"));
    table->setCurrentIndex(model().index(0, SetHeader::Round));
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(model().text(0, SetHeader::Picture), QStringLiteral("flagge.webp"));
    press(Qt::Key_Escape); // "Bildtext" asked for words: none today
}

struct Refused {
    const char* name;
    QByteArray bytes;
};

// Whatever the file holds that a set may not, it is refused with the reason, nothing copied,
// the row unchanged.
TEST_F(EditorPictures, APictureASetMayNotHoldIsRefusedAndNothingChanges)
{
    openErdkunde();
    const Refused refused[] = {
        {"flagge.png", TestPictures::gif()},                              // a GIF renamed
        {"karte.svg", TestPictures::svg()},
        {"riesig.png", TestPictures::declaredPng(100000, 100000, false)}, // its header's size
        {"schwer.png", TestPictures::noisyPng(3 * 1024 * 1024)},          // over 2 MB
        {"halb.jpg", TestPictures::sound("jpeg").left(300)},               // cut off
    };
    for (const Refused& r : refused) {
        drop(0, offer(QString::fromUtf8(r.name), r.bytes));
        EXPECT_TRUE(ui.editor.message->shownText().startsWith(QStringLiteral("Bild nicht übernommen: "))) << r.name;
        EXPECT_FALSE(QFileInfo::exists(placed(QString::fromUtf8(r.name)))) << r.name;
        EXPECT_EQ(model().text(0, SetHeader::Picture), QString()) << r.name;
    }
    drop(0, QStringLiteral("/dev/zero")); // a device is never read
    EXPECT_EQ(ui.editor.message->shownText(), QStringLiteral("Bild nicht übernommen: „zero“ lässt sich nicht lesen."));
    EXPECT_EQ(model().undoStack().count(), 0);
}

// Another picture of that name beside the set is replaced only when the player says so.
TEST_F(EditorPictures, AnotherPictureOfThatNameIsReplacedOnlyAfterAsking)
{
    openErdkunde();
    const QByteArray old = TestPictures::sound("png", 32, 32), fresh = TestPictures::sound("png", 64, 48);
    QDir(fragen.path()).mkpath(QStringLiteral("Erdkunde"));
    QFile there(placed(QStringLiteral("flagge.png")));
    ASSERT_TRUE(there.open(QIODevice::WriteOnly));
    there.write(old);
    there.close();
    drop(0, offer(QStringLiteral("flagge.png"), fresh));
    ASSERT_TRUE(ui.editor.confirmation->isVisible());
    EXPECT_EQ(ui.editor.confirmationText->shownText(), QStringLiteral("Ein anderes Bild „flagge.png“ liegt schon beim Fragenset. Ersetzen?"));
    ASSERT_TRUE(clickLikePlayer(ui.editor.cancelButton));
    EXPECT_EQ(placedBytes(QStringLiteral("flagge.png")), old);
    EXPECT_EQ(model().text(0, SetHeader::Picture), QString());
    drop(0, offer(QStringLiteral("flagge.png"), fresh));
    ASSERT_TRUE(clickLikePlayer(ui.editor.confirmButton));
    EXPECT_EQ(placedBytes(QStringLiteral("flagge.png")), fresh);
    EXPECT_EQ(model().text(0, SetHeader::Picture), QStringLiteral("flagge.png"));
    // The same picture again is simply named, without a question.
    press(Qt::Key_Escape);
    drop(1, offer(QStringLiteral("flagge.png"), fresh));
    EXPECT_FALSE(ui.editor.confirmation->isVisible());
    EXPECT_EQ(model().text(1, SetHeader::Picture), QStringLiteral("flagge.png"));
    press(Qt::Key_Escape);
}

// A new set has no folder for its pictures until it has a name.
TEST_F(EditorPictures, ANewSetNeedsItsNameFirst)
{
    openSets();
    ASSERT_TRUE(clickLikePlayer(ui.sets.newButton));
    table->setFocus();
    table->setCurrentIndex(model().index(0, SetHeader::Question));
    drop(0, offer(QStringLiteral("flagge.png"), TestPictures::sound("png")));
    EXPECT_EQ(ui.editor.message->shownText(), QStringLiteral("Gib dem Fragenset zuerst einen Namen."));
    EXPECT_EQ(model().text(0, SetHeader::Picture), QString());
}

struct PictureKind {
    int choice; // the place of the kind in the editor's box
    const char* suffix;
};

struct PictureInEachKind : EditorPictures, ::testing::WithParamInterface<PictureKind> {};

// A new set typed with a picture is saved in each kind with the picture's column, and the set
// reader takes the picture back from the folder beside it.
TEST_P(PictureInEachKind, ANewSetKeepsItsPictureAsSaved)
{
    openSets();
    ASSERT_TRUE(clickLikePlayer(ui.sets.newButton));
    type(QStringLiteral("Flaggen"));
    ui.editor.kindChoice->setCurrentIndex(GetParam().choice);
    table->setFocus();
    table->setCurrentIndex(model().index(0, 0));
    for (const QString& text : {"1", "Erdkunde", "Welches Land hat diese Flagge?", "Peru", "Chile", "Kanada", "Japan"}) {
        type(text);
        press(Qt::Key_Tab);
    }
    const QByteArray png = TestPictures::sound("png");
    drop(0, offer(QStringLiteral("peru.png"), png));
    type(QStringLiteral("Rot, weiss, rot, senkrecht"));
    press(Qt::Key_Return);
    press(Qt::Key_S, Qt::ControlModifier);
    waitForCheck();
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Keine Fehler"));
    const QString path = fragen.filePath(QStringLiteral("Flaggen.") + QString::fromLatin1(GetParam().suffix));
    const QuestionSet set = QuestionSet::read(path, {});
    ASSERT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 1);
    EXPECT_EQ(set.questions[0].picture.bytes, png);
    EXPECT_EQ(set.questions[0].picture.text, QStringLiteral("Rot, weiss, rot, senkrecht"));
    EXPECT_EQ(set.questions[0].answers[0], QStringLiteral("Peru"));
}

// Pictures a spreadsheet places in its rows are not kept by saving: the editor names their lines
// before they would be lost, and "Nein" leaves the file as it is.
struct PlacedPictures : EditorPictures, ::testing::WithParamInterface<const char*> {};

TEST_P(PlacedPictures, AreNamedBeforeTheyWouldBeLost)
{
    const QString suffix = QString::fromLatin1(GetParam());
    QFile fixture(QStringLiteral(SHEETS_DIR "/bilder.") + suffix);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray before = fixture.readAll();
    putSet(QStringLiteral("Bilder.") + suffix, before);
    openSets();
    editSet(QStringLiteral("Bilder"));
    table->setFocus();
    table->setCurrentIndex(model().index(2, SetHeader::Category));
    press(Qt::Key_F2);
    type(QStringLiteral(" neu"));
    press(Qt::Key_Return);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(ui.editor.confirmation->isVisible());
    EXPECT_EQ(ui.editor.confirmationText->shownText(),
              QStringLiteral("Beim Speichern gehen die Bilder verloren, die in der Tabelle selbst liegen (Zeile 2, 3). "
                             "Mit „Bild wählen…“ bleiben sie neben dem Fragenset. Trotzdem speichern?"));
    ASSERT_TRUE(clickLikePlayer(ui.editor.cancelButton));
    EXPECT_EQ(fileBytes(QStringLiteral("Bilder.") + suffix), before);
}

// LibreOffice's files with a picture in row 2 and one in row 3 (tests/sets/sheets/bilder.*).
INSTANTIATE_TEST_SUITE_P(EachSpreadsheet, PlacedPictures, ::testing::Values("xlsx", "ods"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(EachKind, PictureInEachKind,
                         ::testing::Values(PictureKind{0, "xlsx"}, PictureKind{1, "ods"}, PictureKind{2, "csv"}, PictureKind{3, "tsv"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
