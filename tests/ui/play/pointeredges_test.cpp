// Where the pointer lands on the play screen: the edges and corners of the answer fields, under
// their frames, and the blocked joker.
#include "gameplay.h"
#include <QTest>
#include <vector>

namespace {

using PointerEdgesTest = GamePlay;

// The corners of a field and the middles of its four edges, one pixel inside, in window pixels.
std::vector<QPoint> edgePoints(const QWidget* field)
{
    const QRect r(field->mapTo(field->window(), QPoint(0, 0)), field->size());
    const int left = r.left() + 1, right = r.right() - 1, top = r.top() + 1, bottom = r.bottom() - 1;
    const int midX = r.center().x(), midY = r.center().y();
    return {{left, top}, {right, top}, {left, bottom}, {right, bottom},
            {midX, top}, {midX, bottom}, {left, midY}, {right, midY}};
}

// What a press and release at that point of the window reaches, as the window system sends it.
void clickAt(QWidget* window, QPoint point)
{
    QWidget* hit = window->childAt(point);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, point));
}

void moveTo(QWidget* window, QPoint point)
{
    QWidget* hit = window->childAt(point);
    if (!hit)
        hit = window;
    const QPoint local = hit->mapFrom(window, point);
    QMouseEvent move(QEvent::MouseMove, local, hit->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hit, &move);
}

TEST_F(PointerEdgesTest, AClickOnTheEdgeOrCornerOfTheRightFieldIsAnAnswer)
{
    startGame();
    showQuestion();
    QWidget* window = w.window.get();
    // Each click answers the question and leads to the next round, whose layout may have moved
    // the field: the point is taken where the field stands now.
    for (std::size_t i = 0; i < 8; ++i) {
        const QPoint point = edgePoints(ui.play.answerFields[0])[i];
        const int round = game.round();
        ASSERT_NO_FATAL_FAILURE(clickAt(window, point));
        EXPECT_EQ(game.round(), round + 1) << "point " << i << " at " << point.x() << "," << point.y();
        ASSERT_NO_FATAL_FAILURE(showQuestion());
    }
}

TEST_F(PointerEdgesTest, AClickOnTheEdgeOfAWrongFieldEndsTheGame)
{
    startGame();
    showQuestion();
    ASSERT_NO_FATAL_FAILURE(clickAt(w.window.get(), edgePoints(ui.play.answerFields[3])[0])); // top left corner
    EXPECT_FALSE(game.running());
    EXPECT_TRUE(isColour(ui.play.answerFields[3], 0x000000FF));
}

TEST_F(PointerEdgesTest, ThePointerOnTheEdgeOrCornerOfAFieldLightsItUp)
{
    startGame();
    showQuestion();
    QWidget* window = w.window.get();
    for (Label* field : ui.play.answerFields) {
        const std::vector<QPoint> points = edgePoints(field);
        for (std::size_t i = 0; i < points.size(); ++i) {
            moveTo(window, ui.play.questionText->mapTo(window, ui.play.questionText->rect().center())); // clears the highlight
            moveTo(window, points[i]);
            EXPECT_TRUE(isColour(field, 0x0080C0FF)) << field->objectName().toStdString() << " point " << i;
        }
    }
}

TEST_F(PointerEdgesTest, TheBlockedJokerKeepsTheHighlightAndTakesNoClick)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.rightJoker));
    ASSERT_FALSE(ui.play.leftJoker->isEnabled()); // blocked
    movePointerOnto(ui.play.answerFields[0]);
    ASSERT_TRUE(isColour(ui.play.answerFields[0], 0x0080C0FF));

    QWidget* window = w.window.get();
    for (const QPoint point : edgePoints(ui.play.leftJoker)) {
        moveTo(window, point);
        EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0080C0FF)) << point.x() << "," << point.y();
    }
    ASSERT_NO_FATAL_FAILURE(clickAt(window, ui.play.leftJoker->mapTo(window, ui.play.leftJoker->rect().center())));
    EXPECT_EQ(game.jokersLeft(), 1);
    EXPECT_FALSE(ui.timers.clock->isActive()); // the first joker stopped the clock; nothing restarted it
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0080C0FF));
}

} // namespace
