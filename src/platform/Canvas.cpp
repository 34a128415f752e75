#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "platform/Color.h"

namespace {
// Bounds the kept text boxes: a board of the largest size needs about a hundred.
constexpr int MaxKeptBoxes = 1024;

QRgb Opaque(TColor color)
{
    return ToQColor(color).rgb();
}
} // namespace

TCanvas::TCanvas(int logicalWidth, int logicalHeight, qreal devicePixelRatio)
    : image_(qRound(logicalWidth * devicePixelRatio), qRound(logicalHeight * devicePixelRatio),
             QImage::Format_RGB32),
      width_(logicalWidth),
      height_(logicalHeight)
{
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::white);
    deviceWidth_ = image_.width();
    deviceHeight_ = image_.height();
    // Where a logical pixel is a whole block of device pixels, rectangles and
    // kept text boxes are written straight into the image; the painter's result
    // for them is exactly that block.
    const qreal whole = std::round(devicePixelRatio);
    if (whole >= 1 && qFuzzyCompare(whole, devicePixelRatio))
        wholeRatio_ = static_cast<int>(whole);
}

TCanvas::~TCanvas() = default;

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

QPainter& TCanvas::Painter()
{
    WritePending();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painterFont_ = painter_->font();
        painterPen_ = PainterPen::Unset;
    }
    return *painter_;
}

void TCanvas::Finish() const
{
    // Only ever made by TImage, never as a const object.
    const_cast<TCanvas*>(this)->WritePending();
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& TCanvas::Image() const
{
    Finish();
    return image_;
}

const TCanvas::LaidOut& TCanvas::Layout(const QString& text) const
{
    if (!haveLayouts_ || laidOutFont_ != Font || laidOutFont_.resolveMask() != Font.resolveMask()) {
        haveLayouts_ = true;
        laidOutFont_ = Font;
        const QFontMetrics metrics(Font, &image_);
        ascent_ = metrics.ascent();
        textHeight_ = metrics.height();
        layouts_.clear();
        boxes_.clear();
        single_.fill(nullptr);
    }
    const char16_t first = text.size() == 1 ? text.front().unicode() : 0;
    const bool single = first > 0 && first < single_.size();
    if (single && single_[first])
        return *single_[first];
    auto found = layouts_.find(text);
    if (found == layouts_.end()) {
        LaidOut laidOut;
        laidOut.width = QFontMetrics(Font, &image_).horizontalAdvance(text);
        laidOut.id = static_cast<int>(layouts_.size());
        QTextLayout layout(text, Font, const_cast<QImage*>(&image_));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // drawText puts the baseline at the font's whole-pixel ascent; so do we.
        const qreal baseline = line.ascent();
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& at : positions)
                at.ry() -= baseline;
            run.setPositions(positions);
            laidOut.runs.append(run);
        }
        laidOut.inBox = wholeRatio_ > 0 && InkStaysInBox(laidOut);
        // Inserting may move the kept layouts.
        single_.fill(nullptr);
        found = layouts_.insert(text, laidOut);
    }
    if (single)
        single_[first] = &*found;
    return *found;
}

// Draws the text on white with a margin of a whole box around it: any pixel
// that changes outside the box is ink that a kept box would miss.
bool TCanvas::InkStaysInBox(const LaidOut& laidOut) const
{
    const int margin = std::max(textHeight_, laidOut.width);
    QImage probe((laidOut.width + 2 * margin) * wholeRatio_, (textHeight_ + 2 * margin) * wholeRatio_,
                   image_.format());
    probe.setDevicePixelRatio(image_.devicePixelRatio());
    probe.fill(Qt::white);
    {
        QPainter painter(&probe);
        DrawGlyphs(painter, margin, margin, laidOut, clBlack);
    }
    const QRect box(margin * wholeRatio_, margin * wholeRatio_, laidOut.width * wholeRatio_,
                    textHeight_ * wholeRatio_);
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < probe.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (line[x] != white && !box.contains(x, y))
                return false;
    }
    return true;
}

void TCanvas::DrawGlyphs(QPainter& painter, int x, int y, const LaidOut& laidOut, TColor ink) const
{
    painter.setFont(Font);
    painter.setPen(ToQColor(ink));
    for (const QGlyphRun& run : laidOut.runs)
        painter.drawGlyphRun(QPointF(x, y + ascent_), run);
}

namespace {
// The C library's wide-character fill is a 32-bit fill, vectorised for the
// processor at hand; a plain loop would be several times slower than the
// painter's own fill.
void FillRow(QRgb* row, int count, QRgb colour)
{
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
        if (count >= 8) {
            std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(colour),
                         static_cast<std::size_t>(count));
            return;
        }
    }
    std::fill_n(row, count, colour);
}
} // namespace

namespace {
// A few pixels, as the outline's sides are: a call into the library would cost more.
inline void FillShort(QRgb* from, QRgb* to, QRgb colour)
{
    for (; from < to; ++from)
        *from = colour;
}
} // namespace

void TCanvas::WriteBackground(uchar* bits, qsizetype stride, int y, int from, int to)
{
    QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
    if (y < pending_.insideTop || y >= pending_.insideBottom) {
        FillRow(row + from, to - from, pending_.pen);
        return;
    }
    const int a = std::min(std::max(from, pending_.insideLeft), to);
    const int b = std::max(std::min(to, pending_.insideRight), a);
    FillShort(row + from, row + a, pending_.pen);
    FillRow(row + a, b - a, pending_.brush);
    FillShort(row + b, row + to, pending_.pen);
}

void TCanvas::Uncover(int x0, int x1, int y0, int y1)
{
    if (!pending_.active)
        return;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        int& upTo = finalUpTo_[static_cast<std::size_t>(y)];
        if (upTo < x0)
            WriteBackground(bits, stride, y, upTo, x0);
        upTo = std::max(upTo, x1);
    }
}

void TCanvas::WritePending()
{
    if (!pending_.active)
        return;
    const int width = deviceWidth_;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = 0; y < deviceHeight_; ++y) {
        const int upTo = finalUpTo_[static_cast<std::size_t>(y)];
        if (upTo < width)
            WriteBackground(bits, stride, y, upTo, width);
    }
    pending_.active = false;
}

void TCanvas::RectDevice(int left, int top, int right, int bottom, int across, int down, QRgb brush, QRgb pen)
{
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, deviceWidth_);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, deviceHeight_);
    if (x1 <= x0 || y1 <= y0)
        return;
    // Rows of pen above and below the inside, clipped to the image.
    const int insideTop = std::min(std::max(top + down, y0), y1);
    const int insideBottom = std::max(std::min(bottom - down, y1), insideTop);
    // Left side, inside, right side of each inside row.
    const int a = std::min(std::max(left + across, x0), x1);
    const int b = std::max(std::min(right - across, x1), a);
    if (x0 == 0 && y0 == 0 && x1 == deviceWidth_ && y1 == deviceHeight_) {
        // Whatever was drawn before is covered: kept for later.
        pending_ = {true, brush, pen, insideTop, insideBottom, a, b};
        finalUpTo_.assign(static_cast<std::size_t>(y1), 0);
        return;
    }
    Uncover(x0, x1, y0, y1);
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const auto rowAt = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    // Rows as wide as the image follow one another in memory, so a band of
    // them is a single fill.
    const bool wholeRows = x0 == 0 && x1 == deviceWidth_ && stride == qsizetype(x1) * qsizetype(sizeof(QRgb));
    const auto band = [&](int from, int to, QRgb colour) {
        if (to <= from)
            return;
        if (wholeRows) {
            FillRow(rowAt(from), (to - from) * x1, colour);
            return;
        }
        for (int y = from; y < to; ++y)
            FillRow(rowAt(y) + x0, x1 - x0, colour);
    };
    band(y0, insideTop, pen);
    band(insideBottom, y1, pen);
    if (insideBottom <= insideTop)
        return;
    if (wholeRows) {
        // The sides are a few pixels of each row; written over the brush.
        band(insideTop, insideBottom, brush);
        for (int y = insideTop; y < insideBottom; ++y) {
            QRgb* row = rowAt(y);
            FillShort(row, row + a, pen);
            FillShort(row + b, row + x1, pen);
        }
        return;
    }
    for (int y = insideTop; y < insideBottom; ++y) {
        QRgb* row = rowAt(y);
        FillShort(row + x0, row + a, pen);
        FillRow(row + a, b - a, brush);
        FillShort(row + b, row + x1, pen);
    }
}

void TCanvas::CopyDevice(int left, int top, const QImage& tile)
{
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + tile.width(), deviceWidth_);
    const int y1 = std::min(top + tile.height(), deviceHeight_);
    if (x1 <= x0 || y1 <= y0)
        return;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const uchar* from = tile.constBits();
    const qsizetype fromStride = tile.bytesPerLine();
    const int count = x1 - x0;
    Uncover(x0, x1, y0, y1);
    for (int y = y0; y < y1; ++y) {
        QRgb* to = reinterpret_cast<QRgb*>(bits + y * stride) + x0;
        const QRgb* source = reinterpret_cast<const QRgb*>(from + (y - top) * fromStride) + (x0 - left);
        // A digit's box is a few pixels wide: copied in blocks of four the
        // compiler writes out, rather than calling the library for each row.
        int n = count;
        for (; n >= 4; n -= 4, to += 4, source += 4)
            std::memcpy(to, source, 4 * sizeof(QRgb));
        for (; n > 0; --n)
            *to++ = *source++;
    }
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const int w = std::max(1, PenWidth);
    const int across = std::min(w, right - left);
    const int down = std::min(w, bottom - top);
    if (wholeRatio_ > 0) {
        // The brush inside, the pen in strips along the inner edge, each pixel written once.
        const int k = wholeRatio_;
        const QRgb brush = Opaque(BrushColor);
        const QRgb pen = Opaque(PenColor);
        RectDevice(k * left, k * top, k * right, k * bottom, k * across, k * down, brush, pen);
        Changed();
        return;
    }
    QPainter& painter = Painter();
    const QRect area(left, top, right - left, bottom - top);
    painter.fillRect(area, ToQColor(BrushColor));
    const QColor pen = ToQColor(PenColor);
    // The outline as four filled strips keeps it exactly inside the rectangle
    // at any device pixel ratio.
    painter.fillRect(QRect(left, top, area.width(), down), pen);
    painter.fillRect(QRect(left, bottom - down, area.width(), down), pen);
    painter.fillRect(QRect(left, top, across, area.height()), pen);
    painter.fillRect(QRect(right - across, top, across, area.height()), pen);
    Changed();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const LaidOut& laidOut = Layout(text);
    const TColor ink = FontColor;
    if (laidOut.inBox) {
        const quint64 key = (quint64(laidOut.id) << 48) | (quint64(ink & 0xFFFFFF) << 24) | (BrushColor & 0xFFFFFF);
        auto found = boxes_.find(key);
        if (found == boxes_.end()) {
            if (boxes_.size() >= MaxKeptBoxes)
                boxes_.clear();
            QImage box(std::max(1, laidOut.width * wholeRatio_), std::max(1, textHeight_ * wholeRatio_),
                       image_.format());
            box.setDevicePixelRatio(image_.devicePixelRatio());
            box.fill(Opaque(BrushColor));
            {
                QPainter painter(&box);
                DrawGlyphs(painter, 0, 0, laidOut, ink);
            }
            found = boxes_.insert(key, box);
        }
        if (laidOut.width > 0 && textHeight_ > 0)
            CopyDevice(x * wholeRatio_, y * wholeRatio_, *found);
        Changed();
        return;
    }
    QPainter& painter = Painter();
    painter.fillRect(QRect(x, y, laidOut.width, textHeight_), ToQColor(BrushColor));
    if (painterFont_ != Font) {
        painter.setFont(Font);
        painterFont_ = Font;
    }
    if (painterPen_ != PainterPen::Text || painterPenColor_ != ink) {
        painter.setPen(ToQColor(ink));
        painterPen_ = PainterPen::Text;
        painterPenColor_ = ink;
    }
    for (const QGlyphRun& run : laidOut.runs)
        painter.drawGlyphRun(QPointF(x, y + ascent_), run);
    Changed();
}

int TCanvas::TextWidth(const QString& text) const
{
    return Layout(text).width;
}

int TCanvas::TextHeight(const QString& text) const
{
    Layout(text);
    return textHeight_;
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    QPainter& painter = Painter();
    const int width = std::max(1, PenWidth);
    if (painterPen_ != PainterPen::Line || painterPenColor_ != PenColor || painterPenWidth_ != width) {
        QPen pen(ToQColor(PenColor));
        pen.setWidth(width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painterPen_ = PainterPen::Line;
        painterPenColor_ = PenColor;
        painterPenWidth_ = width;
    }
    painter.drawLine(penPos_.X, penPos_.Y, x, y);
    penPos_ = {x, y};
    Changed();
}
