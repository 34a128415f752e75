#pragma once
// The fonts' setup read ahead: where Qt finds its fonts through fontconfig,
// reading fontconfig's configuration and caches is the largest single piece
// of a start, and the window's first text would wait for it on the game's
// thread. Read on a thread of its own while the application connects to the
// display, it is ready when the window is built; Qt's font database then
// takes the configuration that fontconfig keeps as its current one. Where
// there is no fontconfig (Windows), it does nothing.

#include <thread>

class TFontPreload {
public:
    // Starts reading.
    TFontPreload();
    // Waits for the reading: no thread outlives the start.
    ~TFontPreload();
    TFontPreload(const TFontPreload&) = delete;
    TFontPreload& operator=(const TFontPreload&) = delete;

    // Waits until the setup is read. Called before the first text is laid
    // out: Qt would otherwise read the same setup a second time beside it.
    void Wait();

private:
    std::thread thread_;
};
