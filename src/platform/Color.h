/*
 * Colours are converted by shifting bytes, with red in the lowest one: 0x0000FF becomes
 * QColor(255, 0, 0) and back. Alpha is not carried over, so a QColor made here is opaque.
 */
#pragma once
// TColor (0x00BBGGRR) to and from QColor, in this one place.

#include <QColor>

#include "model/Types.h"

inline QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor& color)
{
    return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
           (static_cast<TColor>(color.blue()) << 16);
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;
