#pragma once
// The rules and the keys, as F1 shows them.

#include <QString>

QString HelpText();
