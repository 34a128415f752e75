#pragma once
// A list box whose entries carry an integer tag, optionally kept in byte-wise
// text order.

#include <QListWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    // In sorted mode every new entry goes to its place in ascending byte order of
    // the UTF-8 text; no locale takes part.
    bool Sorted = false;
    // Every entry is this many pixels high.
    int ItemHeight = 13;

    int Count() const { return count(); }
    std::string Text(int index) const;
    void Clear();
    void Append(const std::string& text) { AddTagged(text, 0); }
    // Adds an entry with its tag and returns the position it went to.
    int AddTagged(const std::string& text, int tag);
    int Tag(int index) const;
    void SetTag(int index, int tag);
    void SetText(int index, const std::string& text);
    void Delete(int index);
    // Every entry in order, text and tag; and all of them replaced at once.
    std::vector<std::pair<std::string, std::int32_t>> TaggedEntries() const;
    void SetTaggedEntries(const std::vector<std::pair<std::string, std::int32_t>>& entries);
    // The whole list anew, as the entries, already in order, say.
    void Show(const std::vector<std::pair<std::string, std::int32_t>>& entries);
    // The selected entry, or -1.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // The user picked an entry: with the left button, when it comes up (wherever
    // the pointer is by then), or with the keyboard.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool StartsPick(QMouseEvent* event);
    bool picking_ = false; // a left press in the list awaits its release
};
