// uiaprobe: what a screen reader on Windows first asks of the game's window,
// through UI Automation's client calls, for the driver that plays the game
// under Wine (play_wine.py). One line per top-level window titled "Quorvane":
//   uia HWND result HEX type ID framework NAME class NAME name TEXT
// Wine's UI Automation client reads an element's properties from another
// process, but does not walk its children (UiaNavigate returns none or waits,
// UiaNodeFromPoint is not implemented), so only the window's own element is read.
// The client calls are looked up at run time: MinGW declares none of them.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>

#include "Utf8.h"

namespace {

using Node = void*;
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using PropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(Node);

// UI Automation's property identifiers.
constexpr int ControlTypeProperty = 30003;
constexpr int NameProperty = 30005;
constexpr int ClassNameProperty = 30012;
constexpr int FrameworkIdProperty = 30024;

// GetProcAddress's generic pointer, through the one conversion GCC allows to any
// function pointer type.
template <typename Function>
Function Lookup(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

struct Client {
    NodeFromHandle fromHandle = nullptr;
    PropertyValue property = nullptr;
    NodeRelease release = nullptr;
};

std::string Text(const Client& uia, Node node, int property)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(uia.property(node, property, &value)) && value.vt == VT_BSTR)
        text = Utf8(value.bstrVal);
    VariantClear(&value);
    return text.empty() ? "-" : text;
}

long Number(const Client& uia, Node node, int property)
{
    VARIANT value;
    VariantInit(&value);
    long number = 0;
    if (SUCCEEDED(uia.property(node, property, &value)) && value.vt == VT_I4)
        number = value.lVal;
    VariantClear(&value);
    return number;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM data)
{
    wchar_t title[512] = L"";
    GetWindowTextW(window, title, 512);
    if (!IsWindowVisible(window) || std::wstring(title) != L"Quorvane")
        return TRUE;
    const Client& uia = *reinterpret_cast<const Client*>(data);
    Node node = nullptr;
    const HRESULT result = uia.fromHandle(window, &node);
    if (FAILED(result) || !node) {
        std::printf("uia %p result %lx\n", static_cast<void*>(window), static_cast<unsigned long>(result));
        return TRUE;
    }
    std::printf("uia %p result 0 type %ld framework %s class %s name %s\n", static_cast<void*>(window),
                Number(uia, node, ControlTypeProperty), Text(uia, node, FrameworkIdProperty).c_str(),
                Text(uia, node, ClassNameProperty).c_str(), Text(uia, node, NameProperty).c_str());
    uia.release(node);
    return TRUE;
}

}  // namespace

int main()
{
    // Printed as it goes: the driver reads it from a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    Client uia;
    if (library) {
        uia.fromHandle = Lookup<NodeFromHandle>(library, "UiaNodeFromHandle");
        uia.property = Lookup<PropertyValue>(library, "UiaGetPropertyValue");
        uia.release = Lookup<NodeRelease>(library, "UiaNodeRelease");
    }
    if (!uia.fromHandle || !uia.property || !uia.release) {
        std::printf("uia unavailable\n");
        return 1;
    }
    EnumWindows(PrintWindow, reinterpret_cast<LPARAM>(&uia));
    CoUninitialize();
    return 0;
}
