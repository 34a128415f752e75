#pragma once
// A drawing surface that keeps its pen, brush, font and pen position between
// calls, as the game's drawing code expects of it.

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

#include "model/Types.h"

class TCanvas {
public:
    // The image has logicalWidth x logicalHeight pixels times the device pixel
    // ratio, so lines and text stay sharp on a dense screen.
    TCanvas(int logicalWidth, int logicalHeight, qreal devicePixelRatio);

    TColor BrushColor = 0xFFFFFF;
    TColor PenColor = 0x000000;
    int PenWidth = 1;
    QFont Font;

    // Fills (left, top)..(right - 1, bottom - 1) with the brush and outlines the
    // same pixels on their inner edge with the pen.
    void Rectangle(int left, int top, int right, int bottom);
    // Text with its top-left corner at (x, y), on an opaque box of the brush colour.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }

    const QImage& Image() const { return image_; }
    // Logical size, the picture's coordinate system.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Called after every drawing operation; the picture uses it to know it must repaint.
    std::function<void()> OnChange;

private:
    void Changed();

    QImage image_;
    int width_;
    int height_;
    TPoint penPos_;
};
