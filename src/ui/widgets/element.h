#pragma once
// Base of the window's elements: a widget placed in twips that reports clicks and pointer moves.
#include <QWidget>

class QPainter;

class Element : public QWidget {
    Q_OBJECT
public:
    explicit Element(QWidget* parent);

    // Place and size in twips, the layout's unit; width() and height() are the pixels shown.
    double twipsLeft() const { return left_; }
    double twipsTop() const { return top_; }
    double twipsWidth() const { return width_; }
    double twipsHeight() const { return height_; }
    QRectF twipsRect() const { return {left_, top_, width_, height_}; }
    void moveTwips(double left, double top);
    void resizeTwips(double width, double height);
    void placeTwips(double left, double top, double width, double height);
    // Takes up the stage's present scale: place, size and whatever else the element shows.
    virtual void rescale();

    // What a click of the left button does: a key or a screen reader presses an element this way.
    void click();
    // The element whose click is being answered now, else none: what a panel opened by that
    // click gives the focus back to when it closes.
    static Element* beingClicked();
    // Whether anything answers a click on this element: buttons, answer fields, jokers, links.
    bool takesClicks() const;

signals:
    void clicked();
    void pointerMoved();

protected:
    // The mark of the keyboard's focus round the element, over whatever it painted.
    void paintFocusMark(QPainter& painter) const;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void applyGeometry();
    // How far the element reaches past its place on every side: room for what it draws round
    // its box (a link's focus mark).
    virtual QMargins outset() const { return {}; }
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool pressed_ = false;
    static Element* beingClicked_;
};
