#pragma once
// Who owns what in the platform wing: small stand-ins over Qt for the
// services the window is written against (canvas, picture, list box, radio
// group, message box, pointer, window frame, colours); each owned by the
// window or the part that makes it, none with game logic or files.
//
// A drawing surface that keeps its pen, brush, font and pen position between
// calls, as the game's drawing code expects of it.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "model/Types.h"
#include "platform/Color.h"

class QPainter;

// One painter stays open over a run of operations, as opening one and laying out
// the text anew for every rectangle and digit costs many times the drawing
// itself; reading the image ends the run, so every reader sees finished pixels.
class TCanvas {
public:
    // The image has logicalWidth x logicalHeight pixels times the device pixel
    // ratio, so lines and text stay sharp on a dense screen.
    TCanvas(int logicalWidth, int logicalHeight, qreal devicePixelRatio);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TColor BrushColor = 0xFFFFFF;
    TColor PenColor = 0x000000;
    int PenWidth = 1;
    QFont Font;
    // The colour of text, the font's colour.
    TColor FontColor = clWindowText;

    // Fills (left, top)..(right - 1, bottom - 1) with the brush and outlines the
    // same pixels on their inner edge with the pen.
    void Rectangle(int left, int top, int right, int bottom);
    // Text with its top-left corner at (x, y), on an opaque box of the brush colour.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // The image with every operation so far on it.
    const QImage& Image() const;
    // Ends the current run of operations; the next one starts another.
    void Finish() const;
    // Logical size, the picture's coordinate system.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Called after every drawing operation; the picture uses it to know it must repaint.
    std::function<void()> OnChange;

private:
    // What a text needs for drawing and measuring, made once per font.
    struct LaidOut {
        // Placed with the baseline at y = 0.
        QList<QGlyphRun> runs;
        int width = 0;
        int id = 0;
        // No pixel of the glyphs falls outside the text's box, so the box as drawn
        // depends on its colours alone and can be kept.
        bool inBox = false;
    };
    enum class PainterPen { Unset, Text, Line };

    void Changed();
    QPainter& Painter();
    const LaidOut& Layout(const QString& text) const;
    bool InkStaysInBox(const LaidOut& laidOut) const;
    void DrawGlyphs(QPainter& painter, int x, int y, const LaidOut& laidOut, TColor ink) const;
    // Direct writes of whole device pixels, for a whole-number device pixel ratio:
    // brush inside, pen in strips across pixels wide at the sides and down
    // pixels high at the top and bottom, each pixel of the image once or nearly.
    void RectDevice(int left, int top, int right, int bottom, int across, int down, QRgb brush, QRgb pen);
    void CopyDevice(int left, int top, const QImage& tile);

    // A rectangle over the whole image is not written at once: the board's
    // background lies almost entirely under the dominoes drawn next. Each row
    // keeps how far from its left end it is final; what a later opaque write
    // leaves of the background to its left is written first, and the rest of
    // every row when the picture is read or a painter draws.
    struct Pending {
        bool active = false;
        QRgb brush = 0;
        QRgb pen = 0;
        // The inside rows, and the inside of those rows, clipped to the image.
        int insideTop = 0;
        int insideBottom = 0;
        int insideLeft = 0;
        int insideRight = 0;
    };
    void WriteBackground(uchar* bits, qsizetype stride, int y, int from, int to);
    // Before an opaque write of [x0, x1) on rows [y0, y1).
    void Uncover(int x0, int x1, int y0, int y1);
    void WritePending();

    QImage image_;
    int width_;
    int height_;
    // The image's size in device pixels, asked for on every write.
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    TPoint penPos_;

    // The font the layouts below were made for; they are dropped when Font changes.
    mutable QFont laidOutFont_;
    mutable bool haveLayouts_ = false;
    mutable int ascent_ = 0;
    mutable int textHeight_ = 0;
    mutable QHash<QString, LaidOut> layouts_;
    // The layouts of one-character texts, such as the digits, without hashing them.
    mutable std::array<const LaidOut*, 128> single_{};
    // Text boxes as drawn, by text, brush and ink colour.
    mutable QHash<quint64, QImage> boxes_;
    // The device pixel ratio as a whole number, or 0 when it is not one.
    int wholeRatio_ = 0;
    Pending pending_;
    // By device row: the columns left of this are final.
    std::vector<int> finalUpTo_;

    // Declared after image_, so that it is ended before the image goes.
    mutable std::unique_ptr<QPainter> painter_;
    QFont painterFont_;
    PainterPen painterPen_ = PainterPen::Unset;
    TColor painterPenColor_ = 0;
    int painterPenWidth_ = 0;
};
