#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/Color.h"

TCanvas::TCanvas(int logicalWidth, int logicalHeight, qreal devicePixelRatio)
    : image_(qRound(logicalWidth * devicePixelRatio), qRound(logicalHeight * devicePixelRatio),
             QImage::Format_RGB32),
      width_(logicalWidth),
      height_(logicalHeight)
{
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::white);
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    QPainter painter(&image_);
    const QRect area(left, top, right - left, bottom - top);
    painter.fillRect(area, ToQColor(BrushColor));
    const int w = std::max(1, PenWidth);
    const QColor pen = ToQColor(PenColor);
    // The outline as four filled strips keeps it exactly inside the rectangle
    // at any device pixel ratio.
    painter.fillRect(QRect(left, top, area.width(), std::min(w, area.height())), pen);
    painter.fillRect(QRect(left, bottom - std::min(w, area.height()), area.width(), std::min(w, area.height())), pen);
    painter.fillRect(QRect(left, top, std::min(w, area.width()), area.height()), pen);
    painter.fillRect(QRect(right - std::min(w, area.width()), top, std::min(w, area.width()), area.height()), pen);
    Changed();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    QPainter painter(&image_);
    painter.setFont(Font);
    const QFontMetrics metrics(Font, &image_);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ToQColor(BrushColor));
    painter.setPen(ToQColor(clWindowText));
    painter.drawText(x, y + metrics.ascent(), text);
    Changed();
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(Font, &image_).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) const
{
    return QFontMetrics(Font, &image_).height();
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    QPainter painter(&image_);
    QPen pen(ToQColor(PenColor));
    pen.setWidth(std::max(1, PenWidth));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(penPos_.X, penPos_.Y, x, y);
    penPos_ = {x, y};
    Changed();
}
