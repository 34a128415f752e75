#include "store/GameWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <utility>

#include "model/SavedGame.h"

TGameWriter::TGameWriter(QString path, Done done)
    : path_(std::move(path)), told_(std::move(done)), thread_([this] { Run(); })
{
}

TGameWriter::~TGameWriter()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t TGameWriter::Write(TGameSnapshot snapshot)
{
    std::uint64_t number = 0;
    // A snapshot still waiting is older than this one: it is never written,
    // and goes once the lock is left.
    std::optional<TGameSnapshot> older;
    {
        const std::lock_guard lock(mutex_);
        older.swap(waiting_);
        waiting_ = std::move(snapshot);
        number = ++handed_;
    }
    wake_.notify_one();
    return number;
}

bool TGameWriter::Flush()
{
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return finished_ == handed_; });
    return lastWritten_;
}

QString TGameWriter::Failure() const
{
    const std::lock_guard lock(mutex_);
    return failure_;
}

std::uint64_t TGameWriter::Written() const
{
    const std::lock_guard lock(mutex_);
    return written_;
}

void TGameWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || ending_; });
        // The end writes what still waits first.
        if (!waiting_)
            return;
        const TGameSnapshot snapshot = std::move(*waiting_);
        waiting_.reset();
        const std::uint64_t number = handed_;
        lock.unlock();
        QString failure;
        const bool written = Commit(snapshot, failure);
        lock.lock();
        if (!written)
            failure_ = failure;
        lock.unlock();
        if (told_)
            told_(number, written);
        lock.lock();
        finished_ = number;
        lastWritten_ = written;
        if (written)
            written_ = number;
        settled_.notify_all();
    }
}

bool TGameWriter::Commit(const TGameSnapshot& snapshot, QString& failure) const
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        failure = qt_error_string(errno);
        return false;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        failure = file.errorString();
        return false;
    }
    const QByteArray text = WriteSavedGame(snapshot.Record());
    // Every step checked before the rename: Qt 6.4's commit() renames and
    // returns true after a flush that failed (a full disk), which would put
    // an empty or cut file in the place of the good one.
    if (file.write(text) != text.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        failure = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        failure = file.errorString();
        return false;
    }
    return true;
}
