#include "app/window/page_process_recovery.h"

#include <wx/webview.h>

bool MayReloadAgain(std::deque<std::chrono::steady_clock::time_point>& reloads,
                    std::chrono::steady_clock::time_point now)
{
    constexpr size_t reloadsAMinute = 3;
    while (!reloads.empty() && now - reloads.front() >= std::chrono::minutes(1))
        reloads.pop_front();
    if (reloads.size() >= reloadsAMinute)
        return false;
    reloads.push_back(now);
    return true;
}

#ifdef __WXGTK__
#include <dlfcn.h>

namespace {

struct PageProcessWatch {
    wxWebView* browser;
    std::deque<std::chrono::steady_clock::time_point> reloads;
};

// WebKit's "web-process-terminated": the view, the reason, our watch.
void OnPageProcessEnded(void*, int, void* data)
{
    auto* watch = static_cast<PageProcessWatch*>(data);
    if (!MayReloadAgain(watch->reloads, std::chrono::steady_clock::now()))
        return;
    // Once WebKit has finished with the ended process.
    wxWebView* browser = watch->browser;
    browser->CallAfter([browser] { browser->Reload(); });
}

void ForgetWatch(void* data, void*)
{
    delete static_cast<PageProcessWatch*>(data);
}

// GLib's g_signal_connect_data. The toolkit has GLib in the process, but
// its headers are not among the packages the build needs, so the function
// is looked up by name.
using ConnectSignal = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                        void (*forget)(void*, void*), int flags);

}  // namespace

void ReloadWhenPageProcessEnds(wxWebView& browser)
{
    const auto connect = reinterpret_cast<ConnectSignal>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    if (!connect)
        return;
    connect(browser.GetNativeBackend(), "web-process-terminated", reinterpret_cast<void (*)()>(OnPageProcessEnded),
            new PageProcessWatch{&browser, {}}, ForgetWatch, 0);
}

#else

void ReloadWhenPageProcessEnds(wxWebView&) {}

#endif
