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

TRecord TRecordFile::Read()
{
    QFile file(path_);
    if (!file.exists())
        return {};
    if (!QFileInfo(path_).isFile() || file.size() > MaxBytes || !file.open(QIODevice::ReadOnly)) {
        MoveAside();
        return {};
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        file.close();
        MoveAside();
        return {};
    }
    return ReadRecord(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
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
    const std::string text = AppendedText(result, last);
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

bool TRecordFile::Clear()
{
    return !QFile::exists(path_) || QFile::remove(path_);
}
