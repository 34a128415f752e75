#pragma once
// Writes the game file on a thread of its own, so that a step never waits for
// the disk: the game thread hands over a snapshot of the record (its steps
// shared, not copied: a few microseconds), the writer turns it into text and
// commits it with QSaveFile
// (write, sync, rename; a crash or a kill at any moment leaves the last good
// file). A write or flush that fails is never committed: the file on disk
// stays as it was, byte for byte. Snapshots that wait while one is written are not written one by one:
// only the newest of them is. Qt Core only.
//
// Every snapshot handed over gets a number, counting from 1. Written() is the
// number of the newest one on disk; Flush() waits until the newest handed
// over is on disk (or failed).

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "model/Game.h"

class TGameWriter {
public:
    // Told on the writer's thread after every write: the snapshot's number
    // and whether it reached the disk.
    using Done = std::function<void(std::uint64_t number, bool written)>;

    explicit TGameWriter(QString path, Done done = {});
    // Writes what is still waiting, then ends the thread.
    ~TGameWriter();
    TGameWriter(const TGameWriter&) = delete;
    TGameWriter& operator=(const TGameWriter&) = delete;

    // Hands over a snapshot to be written; its number.
    std::uint64_t Write(TGameSnapshot snapshot);
    // Waits until the newest snapshot handed over is written; whether it
    // reached the disk. True when none was ever handed over.
    bool Flush();
    // The number of the newest snapshot on disk; 0 while none is.
    std::uint64_t Written() const;

    const QString& Path() const { return path_; }
    // The system's reason for the last write that failed ("No space left on
    // device"); read it in Done, where it belongs to that write.
    QString Failure() const;

private:
    void Run();
    // The text of the record, committed with QSaveFile; on failure, why.
    bool Commit(const TGameSnapshot& snapshot, QString& failure) const;

    const QString path_;
    const Done told_;
    mutable std::mutex mutex_;
    std::condition_variable wake_; // a snapshot waits, or the end
    std::condition_variable settled_; // a snapshot was written or failed
    std::optional<TGameSnapshot> waiting_;
    std::uint64_t handed_ = 0;   // the number of the newest snapshot handed over
    std::uint64_t finished_ = 0; // the newest one that was written or failed
    std::uint64_t written_ = 0;  // the newest one that was written
    bool lastWritten_ = true;    // whether the write of finished_ succeeded
    bool ending_ = false;
    QString failure_;
    std::thread thread_;
};
