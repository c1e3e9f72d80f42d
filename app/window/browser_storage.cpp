#include "app/window/browser_storage.h"

#ifdef __WXGTK__
#include <dlfcn.h>

namespace {

// A WebKit context whose website data manager keeps everything in memory.
void* memoryOnlyContext = nullptr;

using NewContext = void* (*)();
using NewView = void* (*)();
using NewViewInContext = void* (*)(void* context);

}  // namespace

// The toolkit makes every pane with WebKit's webkit_web_view_new, whose
// views share a context that writes a disk cache and storage below the
// user's folders, and it offers no way to give another. The program's own
// function of that name, found before WebKit's, makes the view in the
// memory-only context instead; WebKit's own is the fallback. GLib's and
// WebKit's headers are not among the packages the build needs, so their
// functions are looked up by name.
extern "C" void* webkit_web_view_new()
{
    if (memoryOnlyContext) {
        if (const auto inContext =
                reinterpret_cast<NewViewInContext>(dlsym(RTLD_DEFAULT, "webkit_web_view_new_with_context")))
            return inContext(memoryOnlyContext);
    }
    const auto webkits = reinterpret_cast<NewView>(dlsym(RTLD_NEXT, "webkit_web_view_new"));
    return webkits ? webkits() : nullptr;
}

void KeepBrowserDataOffDisk()
{
    if (memoryOnlyContext)
        return;
    if (const auto make = reinterpret_cast<NewContext>(dlsym(RTLD_DEFAULT, "webkit_web_context_new_ephemeral")))
        memoryOnlyContext = make();
}

#else

void KeepBrowserDataOffDisk() {}

#endif
