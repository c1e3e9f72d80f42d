// One of the four browser panes of the main dialog: a web view created in
// place of a placeholder control, navigated by the screen logic, and the
// place where links to "app:" addresses become commands.
#pragma once

#include <wx/webview.h>

#include <string>

class CkorvaneDlg;

class CHtmlCtrl {
public:
    CHtmlCtrl() = default;
    CHtmlCtrl(const CHtmlCtrl&) = delete;
    CHtmlCtrl& operator=(const CHtmlCtrl&) = delete;

    // Replaces the parent's placeholder control of this number with the
    // pane, over the same rectangle and with the same number. A pane of
    // `designSize` shows its pages at the size they were made for, whatever
    // the desktop's text size. False when the placeholder is missing or no
    // browser could be made.
    enum class PageSize { desktopTextSize, designSize };
    bool CreateOverPlaceholder(int controlNumber, CkorvaneDlg* parent, PageSize pageSize);

    // Flags are the desktop's navigation flags (history and cache).
    void Navigate(const std::string& address, int flags);
    std::string GetLocationURL() const;

    // Releases the browser; running it again does nothing.
    void ReleaseBrowser();

    wxWebView* Browser() const { return browser_; }

private:
    void OnBeforeNavigate2(wxWebViewEvent& event);
    void OnNewWindow(wxWebViewEvent& event);
    void OnLoaded(wxWebViewEvent& event);
    void OnBrowserDestroyed(wxWindowDestroyEvent& event);

    void FollowTextSize();

    CkorvaneDlg* ownerDialog_ = nullptr;
    PageSize pageSize_ = PageSize::desktopTextSize;
    wxWebView* browser_ = nullptr;
};
