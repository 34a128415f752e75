#pragma once
// Who owns what in the help wing: the help window alone, which the keys and
// the menu open; its text is ui/text's (HelpText.h).
//
// F1's help: a window of its own beside the game's, with the rules, the
// levels and the keys as tables, that scrolls and never grows past 80 % of
// the screen's available area. Its text has the focus, so a screen reader
// reads it; Escape closes it.

#include <QDialog>
#include <QString>

class QTextBrowser;

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* owner);

    QTextBrowser* Text() const { return text_; }
    // Fits the window to the available area of the screen it opens on.
    void FitTo(const QRect& available);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* text_ = nullptr;
};

// The help as HTML: every paragraph of the help's text, its lines of the form
// "key: what it does" as rows of a table.
QString HelpHtml(const QString& text);

// Opens the owner's help window, or brings it to the front. While a test
// records the game's messages (SetMessageHook), the help's text goes there.
void ShowHelp(QWidget* owner);
