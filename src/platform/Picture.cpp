#include "platform/Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
TShiftState ShiftOf(Qt::MouseButtons buttons)
{
    TShiftState state = 0;
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

TMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

// Picture pixels are whole numbers; floor keeps points left of or above the
// picture negative instead of rounding them onto its first row or column.
int PixelOf(qreal coordinate)
{
    return static_cast<int>(std::floor(coordinate));
}
} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage()
{
    // Whoever watches its focus hears it go while it is still whole: from
    // QWidget's destructor they would be told when only a QWidget is left.
    clearFocus();
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(width(), height(), devicePixelRatioF());
        canvas_->OnChange = [this] { RequestRepaint(); };
    }
    return *canvas_;
}

void TImage::RequestRepaint()
{
    if (!dirty_) {
        dirty_ = true;
        update();
    }
}

void TImage::Flush()
{
    if (canvas_)
        canvas_->Finish();
    if (dirty_)
        repaint();
}

void TImage::paintEvent(QPaintEvent* event)
{
    dirty_ = false;
    QPainter painter(this);
    if (canvas_) {
        // Image() ends the canvas's run of drawing, so what is shown is finished.
        const QImage& image = canvas_->Image();
        const qreal ratio = image.devicePixelRatio();
        painter.drawImage(event->rect(), image,
                          QRectF(event->rect().topLeft() * ratio, event->rect().size() * ratio));
    } else
        painter.fillRect(event->rect(), palette().window());
    PaintOverlays(painter);
}

void TImage::PaintOverlays(QPainter& painter) const
{
    for (const auto& paint : overlays_)
        paint(painter);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(ButtonOf(event->button()), ShiftOf(event->buttons()), PixelOf(event->position().x()),
                    PixelOf(event->position().y()));
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(ShiftOf(event->buttons()), PixelOf(event->position().x()), PixelOf(event->position().y()));
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(ButtonOf(event->button()), ShiftOf(event->buttons()), PixelOf(event->position().x()),
                  PixelOf(event->position().y()));
}
