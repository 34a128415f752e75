#pragma once
// The hint in the window: the button "Tipp" and the key H on the board ask the
// solver about the position on the board, outline the cells the answer is
// about over the picture and show its sentence. A hint changes nothing of the
// game; the outline goes with the next change.

#include <QObject>
#include <QRect>
#include <vector>

#include "model/Cells.h"
#include "model/Solver.h"

class QPainter;
class QPushButton;
class QWidget;
class TGame;
class TImage;

// Where the button "Tipp" goes: its panel, its place there, and the controls
// it comes between in the tab order.
struct THintPlace {
    QWidget* Panel = nullptr;
    QRect Geometry;
    QWidget* TabAfter = nullptr;
    QWidget* TabBefore = nullptr;
};

class TBoardHint final : public QObject {
    Q_OBJECT
public:
    TBoardHint(TGame& game, TImage& picture, const THintPlace& place, QObject* parent);

    QPushButton* Button() const { return button_; }

    // Asks for a hint and shows it: outline, then the message box.
    void Show();
    // Whether the outline shown now covers the cell.
    bool IsHinted(TCellAt cell) const;
    // The outlined cells, none when no hint shows.
    const std::vector<TCellAt>& Hinted() const { return hinted_; }

signals:
    // The outline appeared, moved or went.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void PaintOverlay(QPainter& painter) const;

    const TGame& game_;
    QWidget* const picture_;
    QPushButton* button_ = nullptr;
    std::vector<TCellAt> hinted_;
};

// The window's hint, null while the window is being built (tests).
const TBoardHint* HintOf(const QObject& window);
