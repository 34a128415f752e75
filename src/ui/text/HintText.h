#pragma once
// The hint's words: the sentence the message box shows for what the hint
// found (model/Hint.h), naming the cells by number, row and column, so that
// it reads by ear as well as beside the outline.

#include <QString>

#include "model/Hint.h"
#include "model/Position.h"

QString HintSentence(const TPosition& position, const THint& hint);
