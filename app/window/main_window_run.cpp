#include "app/window/main_window_run.h"

#include "app/private_folder.h"
#include "app/signal_cleanup.h"
#include "app/window/korvane_dlg.h"
#include "app/window/site_setup.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

void ShowStartFailure(const wxString& text)
{
    wxMessageBox(text, "korvane", wxOK | wxICON_ERROR);
}

}  // namespace

void PrepareWindowProcess(wxApp& app)
{
    // A windowed program has no console: the detector's progress lines and
    // the writer's messages are for the headless runner, not for whoever
    // started the window from a terminal.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    // The panes are plain pages. Without a compositor or a GPU (a virtual
    // screen, some remote desktops) WebKit's compositing mode leaves parts
    // of a pane blank once a dialog that covered it has gone; drawing
    // without it repaints every time. A setting of the person's own wins.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    app.SetAppName("korvane");
    app.SetAppDisplayName("korvane");
    wxImage::AddHandler(new wxPNGHandler);
}

int RunMainWindow(const WindowOptions& options, korvane::EditState& state, Questions& questions,
                  WindowObserver& observer)
{
    const SiteSetup site = SetUpSite(options.siteRoot);
    if (site.root.empty()) {
        ShowStartFailure(wxString::FromUTF8("Les pages de korvane sont introuvables : le programme ne peut pas démarrer."));
        return 1;
    }
    std::unique_ptr<korvane::PrivateFolder> downloads;
    try {
        downloads = std::make_unique<korvane::PrivateFolder>();
        korvane::RemoveOnTerminatingSignals(downloads->Path());
    } catch (const std::runtime_error& error) {
        ShowStartFailure(wxString::FromUTF8("Dossier de travail impossible à créer : ") + wxString::FromUTF8(error.what()));
        return 1;
    }
    const korvane::CatalogueFiles files{downloads->FileNamed("fichier.bmp"), downloads->FileNamed("sticker.bmp"),
                                        downloads->FileNamed("trappe.bmp"), downloads->FileNamed("antenne.bmp")};

    state.uiState = korvane::uiNoPhoto;
    CkorvaneDlg dialog(state, site.root, files, questions, observer);
    if (options.photo)
        dialog.OpenOnceLanguageChosen(*options.photo);
    wxTheApp->SetTopWindow(&dialog);
    const int result = dialog.ShowModal();
    wxTheApp->SetTopWindow(nullptr);
    return result == wxID_CANCEL && !dialog.PanesMade() ? 1 : 0;
}
