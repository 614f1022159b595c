// Not by colour alone: the keys beside the four answer places, and the tick beside the right
// answer and the cross beside a wrong one chosen, for as long as the verdict colours show.
#include "gameplay.h"

namespace {

constexpr QPointF KeyPlaces[] = {{600, 4320}, {4440, 4320}, {600, 5280}, {4440, 5280}}; // keys 1 to 4
constexpr double FrameWidth = 3150, FrameHeight = 390; // lines 2 pixels wide round a 3120 x 360 slot

struct VerdictMarksTest : GamePlay {
    QRectF box(const Element* e) const { return {e->twipsLeft(), e->twipsTop(), e->twipsWidth(), e->twipsHeight()}; }
    QRectF fieldBox(const Label* field) const { return {field->twipsLeft(), field->twipsTop(), FrameWidth, FrameHeight}; }

    // The marks shown, each with the field it stands beside: just right of its frame, level with it.
    std::map<const Label*, Picture> marksShown() const
    {
        std::map<const Label*, Picture> shown;
        for (Image* mark : ui.play.verdictMarks) {
            if (!mark->isVisible())
                continue;
            const QRectF m = box(mark);
            const Label* beside = nullptr;
            for (const Label* field : ui.play.answerFields) {
                const QRectF f = fieldBox(field);
                if (m.left() >= f.right() && m.left() - f.right() <= 150 && m.top() >= f.top() && m.bottom() <= f.bottom())
                    beside = field;
            }
            EXPECT_NE(beside, nullptr) << mark->objectName().toStdString() << " stands beside no answer";
            shown[beside] = mark->picture();
        }
        return shown;
    }
    Label* field(int answer) const { return ui.play.answerFields[std::size_t(answer)]; }
    using Marks = std::map<const Label*, Picture>;
};

TEST_F(VerdictMarksTest, EachPlaceShowsItsKeyAtTheFramesOuterTopLeftCornerDuringTheGame)
{
    for (Label* key : ui.play.placeKeys)
        EXPECT_FALSE(key->isVisible());
    startGame();
    showQuestion();
    for (std::size_t i = 0; i < 4; ++i) {
        const Label* key = ui.play.placeKeys[i];
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_TRUE(key->isVisible());
        EXPECT_EQ(key->shownText(), QString::number(i + 1));
        const QRectF k = box(key);
        // Outside the frame, at its left edge and level with its top: no answer text beneath it.
        EXPECT_LE(k.right(), KeyPlaces[i].x());
        EXPECT_GE(k.right(), KeyPlaces[i].x() - 120);
        EXPECT_EQ(k.top(), KeyPlaces[i].y());
        EXPECT_LT(key->font().pointSizeF(), field(0)->font().pointSizeF()); // small beside the answers
        for (const Label* f : ui.play.answerFields)
            EXPECT_FALSE(k.intersects(fieldBox(f))) << f->objectName().toStdString();
    }
    ASSERT_TRUE(clickLikePlayer(field(1)));
    w.window->rounds().endScreenTick();
    for (Label* key : ui.play.placeKeys)
        EXPECT_FALSE(key->isVisible());
}

TEST_F(VerdictMarksTest, ARightAnswerGetsATickUntilTheNextRoundIsSetUp)
{
    startGame();
    showQuestion();
    EXPECT_TRUE(marksShown().empty());
    ASSERT_TRUE(clickLikePlayer(field(0)));
    EXPECT_EQ(marksShown(), (Marks{{field(0), Picture::TickMark}}));
    game.transitionTick(); // step 1: the colours go back to normal, and the tick with them
    EXPECT_TRUE(isColour(field(0), 0x00404040));
    EXPECT_TRUE(marksShown().empty());
}

TEST_F(VerdictMarksTest, AWrongAnswerGetsACrossAndTheRightOneATickUntilTheEndScreen)
{
    for (int wrong : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "answer " << char('A' + wrong));
        startGame();
        showQuestion();
        ASSERT_TRUE(clickLikePlayer(field(wrong)));
        EXPECT_EQ(marksShown(), (Marks{{field(0), Picture::TickMark}, {field(wrong), Picture::CrossMark}}));
        for (const Image* mark : ui.play.verdictMarks)
            for (const Label* f : ui.play.answerFields)
                EXPECT_FALSE(box(mark).intersects(fieldBox(f))) << "a mark covers " << f->objectName().toStdString();
        w.window->rounds().endScreenTick();
        EXPECT_FALSE(field(0)->isVisible());
        EXPECT_TRUE(marksShown().empty());
        ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    }
}

TEST_F(VerdictMarksTest, ATimeOutShowsOnlyTheTick)
{
    startGame();
    showQuestion();
    tick(300);
    ASSERT_EQ(game.phase(), Game::Phase::Over);
    EXPECT_EQ(marksShown(), (Marks{{field(0), Picture::TickMark}}));
}

TEST_F(VerdictMarksTest, TheTickFollowsTheRightAnswerToItsPlace)
{
    startGame();
    for (int layout : {2, 4, 7}) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        showQuestion();
        w.window->board().applyLayout(layout);
        ASSERT_TRUE(clickLikePlayer(field(0)));
        EXPECT_EQ(marksShown(), (Marks{{field(0), Picture::TickMark}}));
    }
}

TEST_F(VerdictMarksTest, AfterNochMalNoMarkIsLeft)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(field(2)));
    w.window->rounds().playAgain();
    for (const Image* mark : ui.play.verdictMarks)
        EXPECT_FALSE(mark->isVisible());
}

} // namespace
