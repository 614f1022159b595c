#include "choicearrow.h"
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

void ChoiceArrow::give(QComboBox* box) { new ChoiceArrow(box); }

ChoiceArrow::ChoiceArrow(QComboBox* box) : QWidget(box), box_(box)
{
    setObjectName(QStringLiteral("choiceArrow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    box->installEventFilter(this);
    follow();
}

bool ChoiceArrow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        follow();
    return QWidget::eventFilter(watched, event);
}

// The drop-down part: as wide as the box is high, at its right end; the box's border left free.
void ChoiceArrow::follow()
{
    const int side = box_->height();
    setGeometry(box_->width() - side, 0, side, side);
    raise();
    update();
}

// A triangle pointing down, half the box's text high, in the middle of its part.
void ChoiceArrow::paintEvent(QPaintEvent*)
{
    const double size = std::max(4.0, box_->fontMetrics().height() * 0.5);
    const QPointF centre = QRectF(rect()).center();
    QPainterPath triangle;
    triangle.moveTo(centre.x() - size / 2, centre.y() - size / 4);
    triangle.lineTo(centre.x() + size / 2, centre.y() - size / 4);
    triangle.lineTo(centre.x(), centre.y() + size / 4);
    triangle.closeSubpath();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(triangle, box_->isEnabled() ? box_->palette().color(QPalette::Text) : box_->palette().color(QPalette::Disabled, QPalette::Text));
}
