#pragma once
// "Puzzle-Code eingeben…": a small dialog with a line edit. "Spielen" reads
// the code; a bad one is named under the line, and the dialog stays open
// until a good one is given or the player cancels.

#include <QDialog>
#include <functional>

#include "model/Code.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TCodeDialog final : public QDialog {
    Q_OBJECT
public:
    // say: hands what is wrong to the screen reader as well.
    TCodeDialog(QWidget* parent, std::function<void(const QString&)> say);

    QLineEdit* Edit() const { return edit_; }
    QLabel* Fault() const { return fault_; }
    QPushButton* PlayButton() const { return play_; }
    // The accepted code, once the dialog has been accepted.
    const TCodeCheck& Code() const { return code_; }

private:
    void Play();

    QLineEdit* edit_ = nullptr;
    QLabel* fault_ = nullptr;
    QPushButton* play_ = nullptr;
    std::function<void(const QString&)> say_;
    TCodeCheck code_;
};
