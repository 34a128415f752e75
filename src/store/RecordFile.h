#pragma once
// The record of results as a file of its own in the game's data folder: a
// line is appended per result and the file never rewritten, so a crash loses
// at most the line being written. A file that cannot be read is kept: moved
// aside under a name of its own, and a new record begins. Only a regular
// file is opened: a FIFO, a device or a directory in its place is moved
// aside unopened. A result that cannot be appended (a full disk, a read-only
// folder) waits in memory and goes out with the next append, read or the end.

#include <QString>
#include <vector>

#include "model/Record.h"

class TRecordFile {
public:
    // The file in the data folder, or at path (tests).
    TRecordFile();
    explicit TRecordFile(QString path);
    // The results still waiting are tried once more.
    ~TRecordFile();
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;

    const QString& Path() const { return path_; }

    // Every result in the file, and how many lines it skipped. A file that
    // exists and cannot be read is moved aside first (MovedTo says where),
    // and the record is then empty. Read again only when the file's size is
    // no longer what this object read or wrote last: every solve asks for
    // the best time so far, and a record only grows. Results still waiting
    // are appended first, and counted in it while they cannot be.
    const TRecord& Read();
    // Appends the results waiting and this one, in one write; false when the
    // file cannot be written: the results wait, the file is as it was, and
    // Failure() says why.
    bool Append(const TResult& result);
    // Results not yet in the file, oldest first.
    const std::vector<TResult>& Waiting() const { return waiting_; }
    // The system's reason for the last failed append.
    const QString& Failure() const { return failure_; }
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
    // Writes what waits; true when nothing waits any more.
    bool AppendWaiting();

    QString path_;
    QString movedTo_;
    TRecord record_;       // the file's text as last read or written here
    qint64 readSize_ = -1; // its size then; -1: none read
    std::vector<TResult> waiting_;
    QString failure_;
    TRecord shown_;        // the file's record with the waiting results
};
