// Quorvane: --generate, new puzzles' codes on standard output without a window.
#pragma once

#include "app/CommandLine.h"

// Prints the codes, one a line, and with --pdf writes the sheet. No window is
// made; only the sheet needs a QGuiApplication, on the offscreen platform
// where there is one. The exit code: 0, or 2 when the file cannot be written.
int GenerateCodes(const GenerateRequest& request, char* program);
