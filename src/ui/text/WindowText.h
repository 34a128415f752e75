#pragma once
// The window's words: captions, buttons, the names a screen reader gives the
// controls, and the messages of play.

#include <QString>

namespace WindowText {
QString Title();
QString SizeCaption();
QString SizeItem(int cols, int rows);
QString NewPuzzle();
QString Solution();
QString Reset();
QString Hint();
QString LevelCaption();
QString ThisPuzzleCaption();
// What a screen reader names the rating beside "Dieses Puzzle:".
QString ThisPuzzleName();
QString AvailableCaption();
QString UsedCaption();
QString AvailableName();
QString UsedName();
QString BoardName();

QString DoesNotFit();
QString NoLongerAvailable();
QString Congratulations();
} // namespace WindowText
