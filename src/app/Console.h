// Quorvane: writing the command line's answer where the caller reads it.
#pragma once

#include <QByteArray>

// Writes out to stdout and err to stderr, byte for byte (UTF-8, LF line ends).
// On Windows the game is a windowed program that gets no console of its own:
// typed at a prompt, the answer goes to the prompt's console; redirected into a
// file or a pipe, it goes there, as anywhere else.
void WriteAnswer(const QByteArray& out, const QByteArray& err);
