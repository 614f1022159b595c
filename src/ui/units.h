#pragma once
// The layout is measured in twips (15 to a pixel at 96 dpi) and coloured in &H00BBGGRR values.
#include <QColor>
#include <cmath>
#include <cstdint>

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

inline QColor bgrColor(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline std::uint32_t toBgr(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}
