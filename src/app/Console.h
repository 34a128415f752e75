// Quorvane: writing the command line's answer where the caller reads it.
#pragma once

#include <QByteArray>
#include <QString>

// Writes out to stdout and err to stderr, byte for byte (UTF-8, LF line ends).
// On Windows the game is a windowed program that gets no console of its own:
// typed at a prompt, the answer goes to the prompt's console; redirected into a
// file or a pipe, it goes there, as anywhere else.
// False when standard output did not take all of out (a full disk behind a
// redirection, a closed pipe), with the system's reason in failure.
bool WriteAnswer(const QByteArray& out, const QByteArray& err, QString* failure = nullptr);
