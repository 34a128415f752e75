#pragma once
// The application's title and its modal message box.

#include <QString>
#include <QRect>
#include <functional>
#include <vector>

// The title names the program in the task bar and captions every message box.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// A modal box with the text, the application title as caption, one "OK" button
// and no icon, centred on the screen; returns when it is closed.
void ShowMessage(const QString& text);

// The same box, placed beside the board (its rectangle on the screen) so
// that it covers none of the rectangles in avoid: the cells its sentence
// names or outlines. A text taller than most of the screen scrolls in a box
// of the same caption and button.
void ShowMessageBeside(const QString& text, const QRect& board, const std::vector<QRect>& avoid);

// A modal question in the same box, with a button for yes and one for no
// (the default, and what Escape answers); true when yes was chosen.
bool AskYesNo(const QString& text, const QString& yes, const QString& no);

// Lets a test take the place of the box: while set, ShowMessage calls it instead.
using MessageHook = std::function<void(const QString& text)>;
void SetMessageHook(MessageHook hook);
// True while a test takes the box's place.
bool MessageHooked();
