#include "app/window/download_dialog.h"

#include "app/downloader.h"
#include "app/window/screen_fitted_label.h"
#include "core/notices.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <atomic>
#include <chrono>
#include <future>

namespace {

// A download that ends sooner than this shows no dialog at all: a local
// site would only make it flash.
constexpr auto quietWait = std::chrono::milliseconds(250);

// The last part of the address, so the person sees what is coming.
std::string ItemName(const std::string& address)
{
    const size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

class DownloadDialog : public wxDialog {
public:
    DownloadDialog(wxWindow* parent, const std::string& address, int languageCode)
        : wxDialog(parent, wxID_ANY, wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::downloading, languageCode)))
    {
        const int margin = FromDIP(16);
        auto* column = new wxBoxSizer(wxVERTICAL);
        // Said in the dialog too: not every desktop draws a title bar.
        const std::string text = korvane::WordOf(korvane::WindowWord::downloading, languageCode) + "\n" + ItemName(address);
        auto* label = new wxStaticText(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
        SetScreenFittedLabel(*label, wxString::FromUTF8(text), ConvertDialogToPixels(wxSize(dialogTextWidthUnits, 0)).GetWidth(),
                             parent ? *parent : *static_cast<wxWindow*>(this));
        column->Add(label, wxSizerFlags().Border(wxALL, margin).Center());
        auto* cancel = new wxButton(this, wxID_CANCEL, wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::cancel, languageCode)));
        column->Add(cancel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, margin).Center());
        SetSizer(column);
        SetMinClientSize(wxSize(FromDIP(260), -1));
        Fit();
        CentreOnParent();
        SetEscapeId(wxID_CANCEL);
        Bind(wxEVT_THREAD, [this](wxThreadEvent&) {
            if (IsModal())
                EndModal(wxID_OK);
        });
    }
};

}  // namespace

korvane::DownloadOutcome DownloadWhileWaiting(wxWindow* parent, const std::string& address, const std::string& file, int languageCode,
                          const std::function<void(wxDialog&)>& whenShown)
{
    std::atomic<bool> cancelled{false};
    DownloadDialog dialog(parent, address, languageCode);
    std::future<bool> download = std::async(std::launch::async, [&] {
        const bool fetched = korvane::DownloadToFile(address, file, &cancelled);
        wxQueueEvent(&dialog, new wxThreadEvent);
        return fetched;
    });
    const auto outcomeOf = [](bool fetched) {
        return fetched ? korvane::DownloadOutcome::fetched : korvane::DownloadOutcome::failed;
    };
    if (download.wait_for(quietWait) == std::future_status::ready)
        return outcomeOf(download.get());
    dialog.CallAfter([&dialog, &whenShown] { whenShown(dialog); });
    if (dialog.ShowModal() == wxID_CANCEL)
        cancelled = true;
    // Once cancelled the transfer stops within about a second. One that
    // ended just before the Cancel still counts as cancelled: the caller
    // undoes it as it undoes a failure.
    const bool fetched = download.get();
    return cancelled ? korvane::DownloadOutcome::cancelled : outcomeOf(fetched);
}
