#pragma once
// The layout fixes a light grey under the panel's texts and the available list,
// while their text takes the desktop's colour: under a dark colour scheme that is
// light text on light grey. Here the window is given colours that read.

#include <QColor>
#include <QPalette>

#include "model/Types.h"
#include "platform/Contrast.h"

class QWidget;

// True when the palette's window text and list text, active and inactive, read
// at least 4.5:1 on the given background.
bool TextReadsOn(const QPalette& palette, const QColor& background);

// A light palette as on a light desktop: the style's own standard palette, or, for
// a style whose standard palette is dark itself, one derived from the layout's light grey.
QPalette LightPalette(const QPalette& standard, const QColor& fixedLight);

// Leaves the window alone when the desktop's text reads on the layout's fixed light
// colour; otherwise gives it a light palette of its own, so that it looks as on a
// light desktop, its background included.
void UseReadablePalette(QWidget* window, TColor fixedLight);
