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
        const QPoint point = edgePoints(ui.Labela)[i];
        const int round = state.Round;
        ASSERT_NO_FATAL_FAILURE(clickAt(window, point));
        EXPECT_EQ(state.Round, round + 1) << "point " << i << " at " << point.x() << "," << point.y();
        ASSERT_NO_FATAL_FAILURE(showQuestion());
    }
}

TEST_F(PointerEdgesTest, AClickOnTheEdgeOfAWrongFieldEndsTheGame)
{
    startGame();
    showQuestion();
    ASSERT_NO_FATAL_FAILURE(clickAt(w.window.get(), edgePoints(ui.Labeld)[0])); // top left corner
    EXPECT_FALSE(state.GameRunning);
    EXPECT_TRUE(isColour(ui.Labeld, Colours::Red));
}

TEST_F(PointerEdgesTest, ThePointerOnTheEdgeOrCornerOfAFieldLightsItUp)
{
    startGame();
    showQuestion();
    QWidget* window = w.window.get();
    for (Label* field : ui.answerFields()) {
        const std::vector<QPoint> points = edgePoints(field);
        for (std::size_t i = 0; i < points.size(); ++i) {
            moveTo(window, ui.Label1->mapTo(window, ui.Label1->rect().center())); // clears the highlight
            moveTo(window, points[i]);
            EXPECT_TRUE(isColour(field, Colours::AnswerHover)) << field->objectName().toStdString() << " point " << i;
        }
    }
}

TEST_F(PointerEdgesTest, TheBlockedJokerKeepsTheHighlightAndTakesNoClick)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Image29));
    ASSERT_FALSE(ui.Image28->isEnabled()); // blocked
    movePointerOnto(ui.Labela);
    ASSERT_TRUE(isColour(ui.Labela, Colours::AnswerHover));

    QWidget* window = w.window.get();
    for (const QPoint point : edgePoints(ui.Image28)) {
        moveTo(window, point);
        EXPECT_TRUE(isColour(ui.Labela, Colours::AnswerHover)) << point.x() << "," << point.y();
    }
    ASSERT_NO_FATAL_FAILURE(clickAt(window, ui.Image28->mapTo(window, ui.Image28->rect().center())));
    EXPECT_EQ(state.JokersLeft, 1);
    EXPECT_FALSE(ui.Timer2->isActive()); // the first joker stopped the clock; nothing restarted it
    EXPECT_TRUE(isColour(ui.Labela, Colours::AnswerHover));
}

} // namespace
