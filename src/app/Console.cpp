#include "app/Console.h"

#include <QString>
#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <QString>

namespace {

bool Write(DWORD which, FILE* stream, const QByteArray& text)
{
    if (text.isEmpty())
        return true;
    HANDLE handle = GetStdHandle(which);
    // A windowed program started from a console has no standard handles: the
    // console of the program that started it, if any, takes the text instead.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        AttachConsole(ATTACH_PARENT_PROCESS);
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return true;
    }
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 whatever its code page ("Rätsel").
        const QString wide = QString::fromUtf8(text);
        DWORD written = 0;
        return WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(wide.utf16()), static_cast<DWORD>(wide.size()),
                             &written, nullptr) != 0;
    }
    // A file or a pipe gets the bytes as they are, without a CR added to each line.
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
    const std::size_t put = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream);
    return std::fflush(stream) == 0 && put == static_cast<std::size_t>(text.size()) && !std::ferror(stream);
}

}  // namespace

bool WriteAnswer(const QByteArray& out, const QByteArray& err, QString* failure)
{
    const bool written = Write(STD_OUTPUT_HANDLE, stdout, out);
    if (!written && failure)
        *failure = qt_error_string(errno);
    Write(STD_ERROR_HANDLE, stderr, err);
    return written;
}

#else

bool WriteAnswer(const QByteArray& out, const QByteArray& err, QString* failure)
{
    // Flushed and checked here: a failure that only exit() met would go unsaid.
    const std::size_t put = std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    const bool written = std::fflush(stdout) == 0 && put == static_cast<std::size_t>(out.size()) && !std::ferror(stdout);
    if (!written && failure)
        *failure = qt_error_string(errno);
    std::fwrite(err.constData(), 1, static_cast<std::size_t>(err.size()), stderr);
    std::fflush(stderr);
    return written;
}

#endif
