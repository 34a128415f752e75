#include "store/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

TFileKind KindOf(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link: a dangling one is there, and no file.
    if (!info.exists())
        return info.isSymLink() ? TFileKind::Other : TFileKind::Missing;
    return info.isFile() ? TFileKind::Regular : TFileKind::Other;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    QFile file;
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    // Windows opens no FIFO by a file's name; a directory or device is refused here.
    if (KindOf(path) != TFileKind::Regular)
        return std::nullopt;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
#endif
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

QString SystemReason()
{
    return qt_error_string(errno);
}

bool RenameEntry(const QString& from, const QString& to)
{
#ifndef Q_OS_WIN
    // QFile::rename asks first whether the source exists, and a dangling link does not.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    return QFile::rename(from, to) || QDir().rename(from, to);
#endif
}
