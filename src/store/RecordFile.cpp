#include "store/RecordFile.h"

#include "store/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <string>

TRecordFile::TRecordFile()
    : TRecordFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.txt"))
{
}

TRecordFile::TRecordFile(QString path) : path_(std::move(path)) {}

TRecordFile::~TRecordFile()
{
    if (!waiting_.empty())
        AppendWaiting();
}

const TRecord& TRecordFile::Read()
{
    if (!waiting_.empty())
        AppendWaiting();
    const TFileKind kind = KindOf(path_);
    if (kind == TFileKind::Missing) {
        Forget();
    } else if (kind == TFileKind::Other) {
        Forget();
        MoveAside();
    } else if (QFileInfo(path_).size() != readSize_) {
        Forget();
        const std::optional<QByteArray> text = ReadRegularFile(path_, MaxBytes);
        if (!text) {
            MoveAside();
        } else {
            record_ = ReadRecord(std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
            readSize_ = text->size();
        }
    }
    if (waiting_.empty())
        return record_;
    // What the player did counts, on disk or not yet.
    shown_ = record_;
    shown_.Results.insert(shown_.Results.end(), waiting_.begin(), waiting_.end());
    return shown_;
}

void TRecordFile::MoveAside()
{
    // As the saved game: never overwritten, never deleted; renamed beside
    // itself with the moment it was found (a FIFO or a directory as it is).
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH.mm.ss"));
    // A name of its own: a rename would replace a FIFO or an empty directory
    // set aside in the same second.
    QString aside;
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + stamp +
                                    (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".bad.") +
                                    info.suffix());
    if (RenameEntry(path_, aside))
        movedTo_ = aside;
}

bool TRecordFile::Append(const TResult& result)
{
    waiting_.push_back(result);
    return AppendWaiting();
}

bool TRecordFile::AppendWaiting()
{
    // Never appended to what is not a regular file: a FIFO would hold the
    // game, a link to /dev/null would swallow the line.
    if (KindOf(path_) == TFileKind::Other)
        MoveAside();
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        failure_ = SystemReason();
        return false;
    }
    QFile file(path_);
    // Unbuffered: the lines go out in one write, and nothing of them waits in
    // the program when it ends.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        failure_ = file.errorString();
        return false;
    }
    char last = 0;
    if (file.size() > 0) {
        file.seek(file.size() - 1);
        file.getChar(&last);
        file.seek(file.size());
    }
    const qint64 before = file.size();
    std::string text;
    for (const TResult& result : waiting_) {
        text += AppendedText(result, last);
        last = '\n';
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        failure_ = file.errorString();
        // A part written is taken back, so that the lines go out whole later.
        file.resize(before);
        Forget();
        return false;
    }
    // What was read stays true with the lines added, unless someone else wrote meanwhile.
    if (before == readSize_ || (before == 0 && readSize_ == -1)) {
        record_.Results.insert(record_.Results.end(), waiting_.begin(), waiting_.end());
        readSize_ = before + static_cast<qint64>(text.size());
    } else {
        Forget();
    }
    waiting_.clear();
    return true;
}
void TRecordFile::Forget()
{
    record_ = {};
    readSize_ = -1;
}

bool TRecordFile::Clear()
{
    Forget();
    waiting_.clear();
    return !QFile::exists(path_) || QFile::remove(path_);
}
