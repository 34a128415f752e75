#pragma once
// The WCAG 2 contrast ratio: the one formula behind the numbers' colour on the
// dominoes and the window's palette under dark colour schemes.

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/Types.h"
#include "platform/Color.h"

// WCAG relative luminance of an sRGB colour: 0 for black, 1 for white.
// The linear value of every channel byte, worked out once: the board asks for
// two numbers' colours per domino on every repaint, and pow is slow.
inline double LinearChannel(TColor byte)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (TColor b = 0; b < 256; ++b) {
            const double c = static_cast<double>(b) / 255.0;
            linear[b] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table[byte & 0xFF];
}

inline double RelativeLuminance(TColor color)
{
    return 0.2126 * LinearChannel(color) + 0.7152 * LinearChannel(color >> 8) + 0.0722 * LinearChannel(color >> 16);
}

// From 1 (the same luminance) to 21 (black against white), in either order.
inline double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    return ContrastRatio(FromQColor(a), FromQColor(b));
}
