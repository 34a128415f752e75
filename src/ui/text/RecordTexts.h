#pragma once
// Every sentence of the clock, the record of results and the statistics, in
// German, through Qt's translations.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/Levels.h"

namespace RecordTexts {
// The clock's accessible name.
QString ClockName();
// Said with the congratulation: the time, and for a best time the board.
QString SolvedIn(const QString& time);
QString NewBest(std::int32_t cols, std::int32_t rows, TLevel level);
// A board size as the table and the sentences show it: "10 x 9".
QString Size(std::int32_t cols, std::int32_t rows);

// The item of "Menü" that opens the statistics, and the dialog.
QString MenuItem();
QString Title();
QString TableName();
QStringList Headers();
QString ClearButton();
QString CloseButton();
QString ClearQuestion();
QString ClearYes();
QString ClearNo();
QString Empty();
QString Skipped(int lines);
QString MovedAside(const QString& path);
QString NotCleared(const QString& path);
} // namespace RecordTexts
