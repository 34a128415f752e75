#pragma once
// A captioned group of radio buttons laid out in columns, filled column by column.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <vector>

class TRadioGroup final : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    // Selecting the selected item again changes nothing and raises no click.
    void SetItemIndex(int index);
    // The same without a click: the group shows a choice made elsewhere.
    void ShowItemIndex(int index);
    QRadioButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int ItemCount() const { return static_cast<int>(buttons_.size()); }

    // The selection changed, by the user or by SetItemIndex.
    std::function<void()> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
    int columns_;
    int itemIndex_ = -1;
    bool quiet_ = false;
};
