#include "platform/RecordFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>

TRecordFile::TRecordFile()
    : TRecordFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.txt"))
{
}

TRecordFile::TRecordFile(QString path) : path_(std::move(path)) {}

const TRecord& TRecordFile::Read()
{
    QFile file(path_);
    if (!file.exists()) {
        Forget();
        return record_;
    }
    if (file.size() == readSize_)
        return record_;
    Forget();
    if (!QFileInfo(path_).isFile() || file.size() > MaxBytes || !file.open(QIODevice::ReadOnly)) {
        MoveAside();
        return record_;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        file.close();
        MoveAside();
        return record_;
    }
    record_ = ReadRecord(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    readSize_ = text.size();
    return record_;
}

void TRecordFile::MoveAside()
{
    // As the saved game: never overwritten, never deleted; renamed beside
    // itself with the moment it was found.
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH.mm.ss"));
    const QString aside = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + stamp +
                                              QStringLiteral(".bad.") + info.suffix());
    if (QFile::rename(path_, aside))
        movedTo_ = aside;
}

bool TRecordFile::Append(const TResult& result)
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile file(path_);
    // Unbuffered: the line goes out in one write, and nothing of it waits in
    // the program when it ends.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    char last = 0;
    if (file.size() > 0) {
        file.seek(file.size() - 1);
        file.getChar(&last);
        file.seek(file.size());
    }
    const qint64 before = file.size();
    const std::string text = AppendedText(result, last);
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        Forget();
        return false;
    }
    // What was read stays true with the line added, unless someone else wrote meanwhile.
    if (before == readSize_ || (before == 0 && readSize_ == -1)) {
        record_.Results.push_back(result);
        readSize_ = before + static_cast<qint64>(text.size());
    } else {
        Forget();
    }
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
    return !QFile::exists(path_) || QFile::remove(path_);
}
