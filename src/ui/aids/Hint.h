#pragma once
// The hint in the window: the button "Tipp" and the key H on the board ask the
// solver about the position on the board, outline the cells the answer is
// about over the picture and show its sentence. A hint changes nothing of the
// game; the outline goes with the next change.

#include <QObject>
#include <vector>

#include "model/Cells.h"
#include "model/Hint.h"

class QPainter;
class QPushButton;
class QWidget;
class Tdomi;

class TBoardHint final : public QObject {
    Q_OBJECT
public:
    explicit TBoardHint(Tdomi& window);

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
    void TrackLaid();
    void PaintOverlay(QPainter& painter) const;

    Tdomi& w;
    QWidget* const picture_;
    QPushButton* button_ = nullptr;
    std::vector<TCellAt> hinted_;
    // Laid dominoes in the order they appeared on the board, oldest first.
    std::vector<TPlacement> laidOrder_;
};

// The window's hint, null while the window is being built.
const TBoardHint* HintOf(const Tdomi& window);
