#pragma once
// What the command line answers to --help.

#include <QString>

namespace CommandLineText {
QString Help();
} // namespace CommandLineText
