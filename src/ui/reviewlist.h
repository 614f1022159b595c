#pragma once
// The rounds of the last game under a line of column headings: twenty lines fit, one a round,
// each a share of the list's height, so the list keeps its proportions at every window size.
#include "element.h"
#include "reviewrow.h"
#include <array>
#include <vector>

class ReviewList : public Element {
    Q_OBJECT
public:
    static constexpr int Lines = 20;

    explicit ReviewList(QWidget* parent);
    void showRounds(const std::vector<RoundRecord>& rounds);
    ReviewRow* row(int index) const { return rows_[static_cast<std::size_t>(index)]; } // 0 is round 1
    int rowsShown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    qreal lineHeight() const { return height() / qreal(Lines + 1); }

    std::array<ReviewRow*, Lines> rows_{};
    int shown_ = 0;
};
