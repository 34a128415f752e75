#include "ui/ReadablePalette.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/Color.h"

namespace {
constexpr double MinimumContrast = 4.5;

double Luminance(const QColor& color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool TextReadsOn(const QPalette& palette, const QColor& background)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            if (ContrastRatio(palette.color(group, role), background) < MinimumContrast)
                return false;
    return true;
}

QPalette LightPalette(const QPalette& standard, const QColor& fixedLight)
{
    // Derived from a light button colour, Qt's palette has black text on white.
    QPalette light = TextReadsOn(standard, fixedLight) ? standard : QPalette(fixedLight);
    // The window's own background is the window colour of the light desktop, as the layout wants.
    light.setBrush(QPalette::Window, light.brush(QPalette::Base));
    return light;
}

void UseReadablePalette(QWidget* window, TColor fixedLight)
{
    const QColor light = ToQColor(fixedLight);
    // A whole palette rather than a dark text here and there: the buttons, the radio
    // indicators and the used list then match the light grey the layout fixes.
    if (!TextReadsOn(window->palette(), light))
        window->setPalette(LightPalette(window->style()->standardPalette(), light));
}
