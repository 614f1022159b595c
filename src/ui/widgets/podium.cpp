#include "podium.h"
#include "stagescale.h"
#include <QPainter>

namespace {
// Where each entry's column begins and how wide it is, as shares of the podium's width: the
// second left, the first in the middle, widest, the third right.
constexpr std::array<double, 3> ColumnStart{0.3, 0.0, 0.7};
constexpr std::array<double, 3> ColumnWidth{0.4, 0.3, 0.3};
// A step's height by place, as a share of the podium's height; the names stand above.
constexpr std::array<double, 3> HeightShare{0.42, 0.30, 0.20};
constexpr double NameShare = 0.32; // two lines of the name box above the highest step
} // namespace

Podium::Podium(QWidget* parent) : Element(parent)
{
    for (NameLabel*& name : names_) {
        name = new NameLabel(this);
        name->setShowsAccessKeys(false);
        name->setAlignment(Qt::AlignHCenter);
        name->setForeColor(Qt::white);
    }
}

QColor Podium::stepColour(int place)
{
    switch (place) {
    case 1: return {255, 204, 0};   // gold
    case 2: return {200, 200, 210}; // silver
    default: return {215, 140, 70}; // bronze
    }
}

QColor Podium::figureColour() { return {20, 20, 20}; }

QRectF Podium::stepTwips(int index) const
{
    const double start = twipsWidth() * ColumnStart[std::size_t(index)];
    const double width = twipsWidth() * ColumnWidth[std::size_t(index)];
    const int place = index < int(entries_.size()) ? std::clamp(entries_[std::size_t(index)].place, 1, 3) : index + 1;
    const double height = twipsHeight() * HeightShare[std::size_t(place - 1)];
    return {start + width * 0.03, twipsHeight() - height, width * 0.94, height};
}

void Podium::setEntries(const std::vector<PodiumEntry>& entries)
{
    entries_.assign(entries.begin(), entries.begin() + std::min<std::ptrdiff_t>(3, std::ssize(entries)));
    for (std::size_t i = 0; i < names_.size(); ++i) {
        names_[i]->setVisible(i < entries_.size()); // an empty step has no name to read
        if (i >= entries_.size()) {
            names_[i]->clearLine();
            continue;
        }
        const PodiumEntry& e = entries_[i];
        names_[i]->setLine({QStringLiteral("%1. ").arg(e.place), e.name, QStringLiteral(" – %1 Punkte").arg(e.points)});
    }
    placeNames();
    update();
}

// Each name in the two lines above its step: the name first, its points beneath.
void Podium::placeNames()
{
    const double lines = twipsHeight() * NameShare;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const QRectF step = stepTwips(int(i));
        names_[i]->placeTwips(step.left(), step.top() - lines - 60, step.width(), lines);
    }
}

void Podium::rescale()
{
    Element::rescale();
    placeNames();
}

void Podium::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const QRectF step = StageScale::pixels(stepTwips(int(i)));
        const int place = std::clamp(entries_[i].place, 1, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(stepColour(place));
        p.drawRoundedRect(step, step.width() * 0.04, step.width() * 0.04);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(std::max(8, int(std::min(step.height() * 0.7, step.width() * 0.45))));
        p.setFont(f);
        p.setPen(figureColour());
        p.drawText(step, Qt::AlignCenter, QString::number(place));
    }
}
