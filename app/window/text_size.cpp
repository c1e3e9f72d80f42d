#include "app/window/text_size.h"

#include <cmath>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace {

constexpr double standardDotsPerInch = 96.0;

}  // namespace

double ZoomForDesignSize(double dotsPerInch)
{
    // GDK answers -1 when it does not know; beyond these bounds a setting is
    // a mistake, and the page at the desktop's size is the lesser harm.
    if (!std::isfinite(dotsPerInch) || dotsPerInch < 24.0 || dotsPerInch > 960.0)
        return 1.0;
    return standardDotsPerInch / dotsPerInch;
}

double DesignSizeZoom()
{
#ifdef __WXGTK__
    // GDK's headers are not among the packages the build needs; the toolkit
    // has loaded GDK already.
    using DefaultScreen = void* (*)();
    using ScreenResolution = double (*)(void* screen);
    const auto defaultScreen = reinterpret_cast<DefaultScreen>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
    const auto resolution = reinterpret_cast<ScreenResolution>(dlsym(RTLD_DEFAULT, "gdk_screen_get_resolution"));
    void* screen = defaultScreen && resolution ? defaultScreen() : nullptr;
    return screen ? ZoomForDesignSize(resolution(screen)) : 1.0;
#else
    return 1.0;
#endif
}
