// Who may watch the main dialog at work: the commands as they run and end,
// the pages the panes load, the dialogs it opens. The product watches
// nothing; a test executable writes it all to its log.
#pragma once

#include <string>

class CHtmlCtrl;
class CkorvaneDlg;
class wxDialog;

class WindowObserver {
public:
    virtual ~WindowObserver() = default;

    // The dialog is up, its panes made.
    virtual void Started(CkorvaneDlg&) {}
    virtual void Log(const std::string&) {}
    virtual void PaneLoaded(const CHtmlCtrl&, const std::string& /*address*/) {}
    // A dialog of the window's own (the download) is on screen.
    virtual void DialogShown(wxDialog&) {}
};
