// LoadQuestion on the play screen's real fields, as Layout::build makes them for the window.
#include "answerboard.h"
#include "answerlayouts.h"
#include "bankquestions.h"
#include "layout.h"
#include "loadquestion.h"
#include "questionbank.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>

namespace {

// GoogleTest builds a new fixture object for every test, so texts, positions or hidden fields left
// by one test cannot reach the next. The constructor body runs after the members are initialised,
// which means board receives ui.play before Layout::build has been called on it.
class LoadQuestionTest : public testing::Test {
protected:
    LoadQuestionTest() { Layout::build(&window, ui); }

    QStringList fieldTexts() const
    {
        // The question comes first and the answers follow in field order, the same order
        // entryTexts uses. One list comparison therefore checks five captions and also fails when
        // two answers have changed places.
        return {ui.play.questionText->caption(), ui.play.answerFields[0]->caption(), ui.play.answerFields[1]->caption(), ui.play.answerFields[2]->caption(),
                ui.play.answerFields[3]->caption()};
    }
    // The entry's texts as they read: the bank doubles an "&" for labels with access keys.
    static QStringList entryTexts(int number)
    {
        // The pointer is used without a check, so call this only with a number the bank holds, 1
        // to 400.
        const QuestionEntry* e = QuestionBank::find(number);
        QStringList texts{e->Question, e->AnswerA, e->AnswerB, e->AnswerC, e->AnswerD};
        return texts.replaceInStrings(QStringLiteral("&&"), QStringLiteral("&"));
    }
    void load(int number) { loadQuestion(ui.play, BankQuestions::fromBank(number)); }

    QWidget window;
    Elements ui;
    // The fixed seed gives the generator the same start on every run, so a failure can be
    // repeated. Keep this order of members: game is built from random, and board from ui.play and
    // game.
    Random random{20240611};
    Game game{random};
    AnswerBoard board{ui.play, game};
};

TEST_F(LoadQuestionTest, PutsTheEntryIntoTheFiveFieldsAtBothEndsOfBlocks)
{
    for (int number : {1, 20, 21, 40, 41, 200, 201, 380, 381, 400}) {
        SCOPED_TRACE(number);
        load(number);
        // Both sides of the comparison below depend on the bank's lookup. If it returned a
        // neighbouring entry, they could agree on the wrong texts, so the entry's own number is
        // checked first.
        ASSERT_EQ(QuestionBank::find(number)->Number, number);
        EXPECT_EQ(fieldTexts(), entryTexts(number));
    }
}

TEST_F(LoadQuestionTest, FirstAndLastEntryWordForWord)
{
    // The texts are written out here because a comparison with entryTexts would still pass if the
    // bank's own wording changed.
    load(1);
    EXPECT_EQ(fieldTexts(), (QStringList{
        QStringLiteral("Wie heißt die Aufzeichnung, nach der der Regisseur bei den Aufnahmen arbeitet?"),
        QStringLiteral("Drehbuch"), QStringLiteral("Comic"), QStringLiteral("Schiebbuch"), QStringLiteral("Bilderbuch")}));
    load(400);
    EXPECT_EQ(fieldTexts(), (QStringList{
        QStringLiteral("Wann fand 1961 eine Mondfinsternis statt?"),
        QStringLiteral("26. August"), QStringLiteral("30. Dezember"), QStringLiteral("10. Februar"), QStringLiteral("6. September")}));
}

TEST_F(LoadQuestionTest, AnEmptyQuestionChangesNoField)
{
    // These are the captions the built screen starts with. The first loop proves that an empty
    // question leaves them alone, the second that it leaves a loaded question alone. 0 and 401 lie
    // directly outside the range 1 to 400.
    const QStringList designTexts = fieldTexts();
    for (int outside : {0, 401, -1, 32767}) {
        load(outside);
        EXPECT_EQ(fieldTexts(), designTexts) << outside << " before any question";
    }
    load(150);
    for (int outside : {0, 401, -1, 32767}) {
        load(outside);
        EXPECT_EQ(fieldTexts(), entryTexts(150)) << outside << " after question 150";
    }
}

TEST_F(LoadQuestionTest, TheSameNumberTwiceLeavesTheSameTexts)
{
    load(167);
    const QStringList once = fieldTexts();
    load(167);
    EXPECT_EQ(fieldTexts(), once);
    EXPECT_EQ(once, entryTexts(167));
}

TEST_F(LoadQuestionTest, ChangesNothingButTheTexts)
{
    board.applyLayout(7);
    // One field is hidden on purpose, so a load that made the fields visible again would be
    // noticed.
    for (Label* field : ui.play.answerFields)
        field->setVisible(field != ui.play.answerFields[2]);
    struct Look { double left, top; bool hidden; QColor back, fore; };
    // isHidden gives the field's own state even while the window is not shown; isVisible would
    // then be false for every field.
    const auto look = [](Label* l) { return Look{l->twipsLeft(), l->twipsTop(), l->isHidden(), l->backColor(), l->foreColor()}; };
    std::vector<Look> before;
    for (Label* field : {ui.play.questionText, ui.play.answerFields[0], ui.play.answerFields[1], ui.play.answerFields[2], ui.play.answerFields[3]})
        before.push_back(look(field));

    load(222);

    std::size_t i = 0;
    // The order must match the loop that filled before, since the entries are paired by position.
    for (Label* field : {ui.play.questionText, ui.play.answerFields[0], ui.play.answerFields[1], ui.play.answerFields[2], ui.play.answerFields[3]}) {
        const Look now = look(field), was = before[i++];
        EXPECT_EQ(now.left, was.left) << field->objectName().toStdString();
        EXPECT_EQ(now.top, was.top) << field->objectName().toStdString();
        EXPECT_EQ(now.hidden, was.hidden) << field->objectName().toStdString();
        EXPECT_EQ(now.back, was.back) << field->objectName().toStdString();
        EXPECT_EQ(now.fore, was.fore) << field->objectName().toStdString();
    }
}

TEST_F(LoadQuestionTest, LabelaHoldsTheRightAnswerWhereverTheLayoutPutsIt)
{
    for (int number : {2, 222, 399}) {
        load(number);
        for (int layout = 1; layout <= 8; ++layout) {
            // The layout is applied after loading, so this shows that the fields move and take
            // their texts with them: field 0 keeps answer A and goes to the slot that slotOf names
            // for it.
            board.applyLayout(layout);
            const QPointF slot = AnswerBoard::slotPlace(AnswerLayouts::slotOf(layout, 0));
            EXPECT_EQ(QPointF(ui.play.answerFields[0]->twipsLeft(), ui.play.answerFields[0]->twipsTop()), slot) << "layout " << layout;
            EXPECT_EQ(fieldTexts(), entryTexts(number)) << "question " << number << ", layout " << layout;
            EXPECT_EQ(ui.play.answerFields[0]->caption(), entryTexts(number)[1]);
        }
    }
}

// Renders a label like `like`, at its size and with its look, showing `caption`.
QImage rendered(const Label* like, const QString& caption, bool accessKeys)
{
    // The label is declared after its parent and so destroyed before it; the other way round the
    // parent would delete an object on the stack.
    QWidget parent;
    Label label(&parent);
    label.setFont(like->font());
    label.setForeColor(like->foreColor());
    label.setBackColor(like->backColor());
    label.setOpaque(like->isOpaque());
    label.setAlignment(like->alignment());
    label.placeTwips(0, 0, like->twipsWidth(), like->twipsHeight());
    label.setShowsAccessKeys(accessKeys);
    label.setCaption(caption);
    return label.grab().toImage();
}

TEST_F(LoadQuestionTest, TheDoubledAmpersandShowsAsOneWithNoUnderlinedLetter)
{
    const QuestionEntry* entry = nullptr;
    // Joining with a line break keeps an "&" at the end of one answer and one at the start of the
    // next from looking like a doubled one. The loop runs on, so the last match is used.
    for (const auto& e : QuestionBank::all())
        if (QStringList{e.AnswerA, e.AnswerB, e.AnswerC, e.AnswerD}.join(u'\n').contains(QStringLiteral("&&")))
            entry = &e;
    ASSERT_NE(entry, nullptr);
    load(entry->Number);

    Label* field = nullptr;
    for (Label* f : ui.play.answerFields)
        if (f->caption().contains(u'&'))
            field = f;
    ASSERT_NE(field, nullptr);
    const QString seen = field->caption();
    EXPECT_EQ(field->shownText(), seen);
    EXPECT_EQ(field->shownText().count(u'&'), 1);

    // On screen: exactly the plain text, and not the same text with one letter underlined.
    const QImage onScreen = field->grab().toImage();
    EXPECT_EQ(onScreen, rendered(field, seen, false));
    QString underlined = field->caption(); // the same, with the access-key mark on one letter
    underlined.replace(u'&', QStringLiteral("&&"));
    // For a caption "A & B" the doubled text is "A && B". The search finds index 2, starts at 4,
    // skips the space and stops at the B at 5, and the insertion gives "A && &B", which underlines
    // the B.
    qsizetype letter = underlined.indexOf(QStringLiteral("&&")) + 2;
    while (letter < underlined.size() && !underlined[letter].isLetter())
        ++letter;
    ASSERT_LT(letter, underlined.size());
    underlined.insert(letter, u'&');
    // This also shows that comparing pictures can detect an underline at all, which gives the
    // equality above its weight.
    EXPECT_NE(onScreen, rendered(field, underlined, true));
}

}
