#include "app/Console.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <QString>

namespace {

void Write(DWORD which, FILE* stream, const QByteArray& text)
{
    if (text.isEmpty())
        return;
    HANDLE handle = GetStdHandle(which);
    // A windowed program started from a console has no standard handles: the
    // console of the program that started it, if any, takes the text instead.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        AttachConsole(ATTACH_PARENT_PROCESS);
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return;
    }
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 whatever its code page ("Rätsel").
        const QString wide = QString::fromUtf8(text);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(wide.utf16()), static_cast<DWORD>(wide.size()),
                      &written, nullptr);
        return;
    }
    // A file or a pipe gets the bytes as they are, without a CR added to each line.
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream);
    std::fflush(stream);
}

}  // namespace

void WriteAnswer(const QByteArray& out, const QByteArray& err)
{
    Write(STD_OUTPUT_HANDLE, stdout, out);
    Write(STD_ERROR_HANDLE, stderr, err);
}

#else

void WriteAnswer(const QByteArray& out, const QByteArray& err)
{
    std::fwrite(out.constData(), 1, out.size(), stdout);
    std::fwrite(err.constData(), 1, err.size(), stderr);
}

#endif
