#pragma once
// The board picture: shows the top-left part of its canvas image and reports
// the mouse in picture pixels.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

#include "platform/Canvas.h"

// Which mouse buttons a handler is told about; several may be held at once.
enum TShiftFlag : int { ssLeft = 1, ssRight = 2, ssMiddle = 4 };
using TShiftState = int;
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // Created on first use with the picture's size at that moment, and never
    // resized afterwards, however the picture is sized later.
    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int w) { resize(w, height()); }
    void SetHeight(int h) { resize(width(), h); }

    // Shows what has been drawn at once, without waiting for the event loop.
    void Flush();
    // What an overlay paints has changed: the picture repaints, the canvas
    // stays. It joins the canvas's own request, so a change repaints once.
    void OverlayChanged() { RequestRepaint(); }

    std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;
    std::function<void(TShiftState, int, int)> OnMouseMove;
    std::function<void(TMouseButton, TShiftState, int, int)> OnMouseUp;
    // Adds a painter of marks over the shown picture, in picture pixels; the
    // canvas keeps exactly what was drawn on it. They paint in the order added.
    void AddOverlay(std::function<void(QPainter&)> paint) { overlays_.push_back(std::move(paint)); }
    void PaintOverlays(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The one way the picture asks to be painted again: at most one request
    // waits, whether the canvas or an overlay changed.
    void RequestRepaint();

    std::unique_ptr<TCanvas> canvas_;
    bool dirty_ = false;
    std::vector<std::function<void(QPainter&)>> overlays_;
};
