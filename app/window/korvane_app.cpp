#include "app/window/korvane_app.h"

#include "app/private_folder.h"
#include "app/window/korvane_dlg.h"
#include "app/window/site_setup.h"
#include "app/window/test_driver.h"

#include <wx/image.h>
#include <wx/msgdlg.h>

#include <memory>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

void ShowStartFailure(const wxString& text)
{
    wxMessageBox(text, "korvane", wxOK | wxICON_ERROR);
}

}  // namespace

bool CkorvaneApp::OnInit()
{
    // A windowed program has no console: the detector's progress lines and
    // the writer's messages are for the headless runner, not for whoever
    // started the window from a terminal.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    // The command line is read by OnRun; the toolkit's own parser would
    // refuse our options.
    // The panes are plain pages. Without a compositor or a GPU (a virtual
    // screen, some remote desktops) WebKit's compositing mode leaves parts
    // of a pane blank once a dialog that covered it has gone; drawing
    // without it repaints every time. A setting of the person's own wins.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    SetAppName("korvane");
    SetAppDisplayName("korvane");
    wxImage::AddHandler(new wxPNGHandler);
    return true;
}

int CkorvaneApp::OnRun()
{
    std::vector<std::string> arguments;
    for (int k = 1; k < argc; ++k)
        arguments.emplace_back(argv[k].utf8_str());
    const std::unique_ptr<TestDriver> testDriver = TestDriver::FromEnvironment();

    const SiteSetup site = SetUpSite(arguments);
    if (site.root.empty()) {
        ShowStartFailure(wxString::FromUTF8("Les pages de korvane sont introuvables : le programme ne peut pas démarrer."));
        return 1;
    }
    std::unique_ptr<korvane::PrivateFolder> downloads;
    try {
        downloads = std::make_unique<korvane::PrivateFolder>();
    } catch (const std::runtime_error& error) {
        ShowStartFailure(wxString::FromUTF8("Dossier de travail impossible à créer : ") + wxString::FromUTF8(error.what()));
        return 1;
    }
    const korvane::CatalogueFiles files{downloads->FileNamed("fichier.bmp"), downloads->FileNamed("sticker.bmp"),
                                        downloads->FileNamed("trappe.bmp"), downloads->FileNamed("antenne.bmp")};

    state_.uiState = korvane::uiNoPhoto;
    {
        CkorvaneDlg dialog(state_, site.root, files, testDriver.get());
        SetTopWindow(&dialog);
        dialog.ShowModal();
        SetTopWindow(nullptr);
    }
    return testDriver ? testDriver->ExitStatus() : 0;
}
