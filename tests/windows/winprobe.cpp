// winprobe: the desktop as Windows itself reports it, for the driver that plays
// the game under Wine (play_wine.py). X11 sees only Wine's desktop window; the
// game's windows, their frames and client areas are known on the Windows side.
// One line per visible top-level window, then the work area and the pointer:
//   window HWND owner HWND enabled 0|1 style HEX outer L T R B client L T W H class NAME title TEXT
//   workarea L T R B
//   cursor X Y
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

}  // namespace

int main()
{
    EnumWindows(PrintWindow, 0);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    std::printf("workarea %ld %ld %ld %ld\n", area.left, area.top, area.right, area.bottom);
    POINT cursor{};
    GetCursorPos(&cursor);
    std::printf("cursor %ld %ld\n", cursor.x, cursor.y);
    return 0;
}
