#pragma once
// The colour of a number on the board: black or white, whichever stands out
// more from the colour under it by the WCAG 2 contrast ratio. On every colour
// the renderer gives a domino the better of the two reads at least 4.5:1.

#include <algorithm>
#include <cmath>

#include "model/Types.h"
#include "platform/Color.h"

// WCAG relative luminance of an sRGB colour: 0 for black, 1 for white.
inline double RelativeLuminance(TColor color)
{
    const auto linear = [](TColor byte) {
        const double c = static_cast<double>(byte & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color) + 0.7152 * linear(color >> 8) + 0.0722 * linear(color >> 16);
}

// From 1 (the same luminance) to 21 (black against white), in either order.
inline double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// White only where it reads better than black; black on a tie.
inline TColor NumberColor(TColor ground)
{
    return ContrastRatio(clWhite, ground) > ContrastRatio(clBlack, ground) ? clWhite : clBlack;
}
