#include "app/FontPreload.h"

#ifdef QUORVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TFontPreload::TFontPreload()
{
#ifdef QUORVANE_FONTCONFIG
    // FcInit reads the setup once per process and keeps it; Qt's own call
    // finds it read.
    thread_ = std::thread([] { FcInit(); });
#endif
}

TFontPreload::~TFontPreload()
{
    Wait();
}

void TFontPreload::Wait()
{
    if (thread_.joinable())
        thread_.join();
}
