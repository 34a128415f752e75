#pragma once
// What lies at a path of the data folder, and reading it only when it is a
// regular file: a FIFO, a device, a directory or a link to one of them is
// never opened, so no start waits on one for good.

#include <QByteArray>
#include <QString>
#include <optional>

enum class TFileKind {
    Missing, // nothing there, not even a dangling link
    Regular, // a regular file, or a link to one
    Other,   // a FIFO, a device, a directory, a socket, a dangling link
};
TFileKind KindOf(const QString& path);

// The bytes of a regular file of at most maxBytes; nothing when it is not
// one, larger, or cannot be read. The open itself never blocks: a FIFO put
// there after KindOf is refused, not waited on.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

// The system's reason for the last failed call, as the system words it.
QString SystemReason();

// Renames what lies at from, whatever it is (a FIFO, a directory, a dangling
// link as itself); false when it stays.
bool RenameEntry(const QString& from, const QString& to);
