// winprobe: the desktop as Windows itself reports it, for the driver that plays
// the game under Wine (play_wine.py). X11 sees only Wine's desktop window; the
// game's windows, their frames and client areas are known on the Windows side.
// One line per visible top-level window, then the work area and the pointer:
//   window HWND owner HWND enabled 0|1 style HEX outer L T R B client L T W H class NAME title TEXT
//   workarea L T R B
//   cursor X Y
// "winprobe clipboard" prints only the text on the clipboard, what another
// program would paste, on one line (a line break as \n), or that it holds none:
//   clipboard TEXT
//   clipboard-empty
// "winprobe clear-clipboard" empties it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Utf8.h"

namespace {

BOOL CALLBACK PrintWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[512] = L"";
    wchar_t name[256] = L"";
    GetWindowTextW(window, title, 512);
    GetClassNameW(window, name, 256);
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("window %p owner %p enabled %d style %lx outer %ld %ld %ld %ld client %ld %ld %ld %ld class %s "
                "title %s\n",
                static_cast<void*>(window), static_cast<void*>(GetWindow(window, GW_OWNER)),
                IsWindowEnabled(window) ? 1 : 0, static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
                outer.left, outer.top, outer.right, outer.bottom, origin.x,
                origin.y, client.right - client.left, client.bottom - client.top, Utf8(name).c_str(),
                Utf8(title).c_str());
    return TRUE;
}

// The clipboard's text as another program reads it: the program that put it
// there renders it on request.
int PrintClipboard()
{
    std::string text;
    bool found = false;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                found = true;
                for (const char c : Utf8(wide)) {
                    if (c == '\n')
                        text += "\\n";
                    else if (c != '\r')
                        text += c;
                }
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    if (found)
        std::printf("clipboard %s\n", text.c_str());
    else
        std::printf("clipboard-empty\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "clipboard")
        return PrintClipboard();
    if (argc > 1 && std::string(argv[1]) == "clear-clipboard") {
        const bool cleared = OpenClipboard(nullptr) && EmptyClipboard();
        CloseClipboard();
        return cleared ? 0 : 1;
    }
    EnumWindows(PrintWindow, 0);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    std::printf("workarea %ld %ld %ld %ld\n", area.left, area.top, area.right, area.bottom);
    POINT cursor{};
    GetCursorPos(&cursor);
    std::printf("cursor %ld %ld\n", cursor.x, cursor.y);
    return 0;
}
