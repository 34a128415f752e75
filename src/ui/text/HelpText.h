#pragma once
// The rules and the keys, as F1 shows them.

#include <QString>

QString HelpText();
// The help window's title, and what a screen reader calls its text.
QString HelpTitle();
QString HelpName();
