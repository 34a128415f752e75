#include "ui/window/ReadablePalette.h"

#include <QStyle>
#include <QWidget>

#include "platform/Color.h"
#include "platform/Contrast.h"

namespace {
constexpr double MinimumContrast = 4.5;
} // namespace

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
