#pragma once
// The record of results as a file of its own in the game's data folder: a
// line is appended per result and the file never rewritten, so a crash loses
// at most the line being written. A file that cannot be read is kept: moved
// aside under a name of its own, and a new record begins.

#include <QString>

#include "model/Record.h"

class TRecordFile {
public:
    // The file in the data folder, or at path (tests).
    TRecordFile();
    explicit TRecordFile(QString path);

    const QString& Path() const { return path_; }

    // Every result in the file, and how many lines it skipped. A file that
    // exists and cannot be read is moved aside first (MovedTo says where),
    // and the record is then empty. Read again only when the file's size is
    // no longer what this object read or wrote last: every solve asks for
    // the best time so far, and a record only grows.
    const TRecord& Read();
    // Appends one result; false when the file cannot be written.
    bool Append(const TResult& result);
    // The whole record gone; false when the file stays.
    bool Clear();

    // Where the last unreadable file went, empty while none was.
    const QString& MovedTo() const { return movedTo_; }

    // Larger than any player's record (a line is under 100 bytes).
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

private:
    void MoveAside();
    // Nothing known of the file: the next Read reads it.
    void Forget();

    QString path_;
    QString movedTo_;
    TRecord record_;       // the file's text as last read or written here
    qint64 readSize_ = -1; // its size then; -1: none read
};
