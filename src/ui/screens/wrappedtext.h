#pragma once
// A text broken into lines at word breaks to fit a width, as the look back paints it. The lines
// are laid out once per text, font and width, and the same lines are painted and can be read
// back, each with the part of the text it holds and where its glyphs stand.
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

class WrappedText {
public:
    struct Line {
        QString text;  // the part of the text on this line
        QRectF glyphs; // where its glyphs stand, from the block's top left
    };

    // Lays the text out in lines no wider than width; a word longer than a line breaks inside.
    // Returns the height of the block: as many lines as the text needs, one at the least.
    qreal layOut(const QString& text, const QFont& font, qreal width, Qt::Alignment align);
    qreal height() const { return height_; }
    int lineCount() const;
    std::vector<Line> lines() const;
    void draw(QPainter& p, QPointF topLeft) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    QString text_;
    QFont font_;
    qreal width_ = -1;
    Qt::Alignment align_;
    qreal height_ = 0;
};
