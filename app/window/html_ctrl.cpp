#include "app/window/html_ctrl.h"

#include "app/app_protocol.h"
#include "core/ascii_case.h"
#include "core/desktop.h"
#include "app/window/held_buttons.h"
#include "app/window/korvane_dlg.h"
#include "app/window/page_process_recovery.h"
#include "app/window/text_size.h"

#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// A file dropped on a pane reaches it as a navigation to its file address,
// one that is not a page of the site.
std::optional<std::string> DroppedFileOf(const wxString& address, const std::string& siteRoot)
{
    if (!korvane::StartsWithAnyCase(std::string(address.utf8_str()), "file:") ||
        address.StartsWith(wxString::FromUTF8(siteRoot)))
        return std::nullopt;
    const wxFileName file = wxFileName::URLToFileName(address);
    if (!file.IsOk() || !file.FileExists())
        return std::nullopt;
    return std::string(file.GetFullPath().utf8_str());
}

}  // namespace

bool CHtmlCtrl::CreateOverPlaceholder(int controlNumber, CkorvaneDlg* parent, PageSize pageSize)
{
    wxWindow* placeholder = parent->FindWindow(controlNumber);
    if (!placeholder)
        return false;
    ownerDialog_ = parent;
    pageSize_ = pageSize;
    const wxRect rect = placeholder->GetRect();
    placeholder->Destroy();
    browser_ = wxWebView::New(parent, controlNumber, wxWebViewDefaultURLStr, rect.GetPosition(), rect.GetSize());
    if (!browser_)
        return false;
    // The pages are the program's controls: no browser menu with back,
    // reload or "open in a new window" on them.
    browser_->EnableContextMenu(false);
    FollowTextSize();
#ifdef __WXGTK__
    // Left as a drop site, the browser takes a file dropped on its page and
    // often does nothing with it (mostly the second drop, or one after a
    // drop on the canvas). Unregistered, it lets every drop fall through to
    // the window's own target, which opens the photo.
    if (wxDropTarget* windowTarget = parent->GetDropTarget())
        windowTarget->GtkUnregisterWidget(static_cast<GtkWidget*>(browser_->GetNativeBackend()));
#endif
    ReloadWhenPageProcessEnds(*browser_);
    browser_->AddUserScript(HeldArrowButtonScript(), wxWEBVIEW_INJECT_AT_DOCUMENT_END);
    browser_->Bind(wxEVT_WEBVIEW_NAVIGATING, &CHtmlCtrl::OnBeforeNavigate2, this);
    browser_->Bind(wxEVT_WEBVIEW_NEWWINDOW, &CHtmlCtrl::OnNewWindow, this);
    browser_->Bind(wxEVT_WEBVIEW_LOADED, &CHtmlCtrl::OnLoaded, this);
    browser_->Bind(wxEVT_DESTROY, &CHtmlCtrl::OnBrowserDestroyed, this);
    return true;
}

void CHtmlCtrl::Navigate(const std::string& address, int flags)
{
    if (!browser_)
        return;
    // The desktop's text size may have changed since the last page.
    FollowTextSize();
    const wxString url = wxString::FromUTF8(address);
    // WebKit keeps its history whatever we ask; the one cache request it
    // honours is a reload that bypasses the cache, for the page shown now.
    if ((flags & korvane::navNoReadFromCache) && browser_->GetCurrentURL() == url) {
        // While a button of the page is held it repeats its command, and a
        // reload would end that after the first step; the page is already
        // the one asked for.
        if (!wxGetMouseState().LeftIsDown())
            browser_->Reload(wxWEBVIEW_RELOAD_NO_CACHE);
    } else {
        browser_->LoadURL(url);
    }
}

std::string CHtmlCtrl::GetLocationURL() const
{
    if (!browser_)
        return {};
    return std::string(browser_->GetCurrentURL().utf8_str());
}

void CHtmlCtrl::ReleaseBrowser()
{
    if (!browser_)
        return;
    wxWebView* browser = browser_;
    browser_ = nullptr;
    browser->Unbind(wxEVT_DESTROY, &CHtmlCtrl::OnBrowserDestroyed, this);
    browser->Destroy();
}

void CHtmlCtrl::FollowTextSize()
{
    if (pageSize_ != PageSize::designSize)
        return;
    // The browser takes its zoom as a float.
    const float zoom = static_cast<float>(DesignSizeZoom());
    if (browser_->GetZoomFactor() != zoom)
        browser_->SetZoomFactor(zoom);
}

void CHtmlCtrl::OnBeforeNavigate2(wxWebViewEvent& event)
{
    const std::string address(event.GetURL().utf8_str());
    if (const std::optional<std::string> command = korvane::AppCommandOf(address)) {
        event.Veto();
        ownerDialog_->HandlePaneCommand(*command);
        return;
    }
    if (const std::optional<std::string> dropped = DroppedFileOf(event.GetURL(), ownerDialog_->SiteRoot())) {
        event.Veto();
        ownerDialog_->OpenDroppedPhoto(*dropped);
    }
}

void CHtmlCtrl::OnNewWindow(wxWebViewEvent& event)
{
    // A link aimed at another window stays in its pane, through the same
    // interception as any other link.
    if (browser_)
        browser_->LoadURL(event.GetURL());
}

void CHtmlCtrl::OnLoaded(wxWebViewEvent& event)
{
    ownerDialog_->PaneLoaded(*this, std::string(event.GetURL().utf8_str()));
    event.Skip();
}

void CHtmlCtrl::OnBrowserDestroyed(wxWindowDestroyEvent& event)
{
    if (event.GetEventObject() == browser_)
        browser_ = nullptr;
    event.Skip();
}
