// The dialog's logic without the dialog: every command, the photo and save
// questions, detection, rendering and the mouse, driven through Desktop.
#pragma once

#include "app/catalogue.h"
#include "app/edit_history.h"
#include "app/run_reports.h"
#include "app/wheel_detection.h"
#include "compose/render.h"
#include "core/desktop.h"
#include "core/edit_state.h"
#include "screen/screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

class Editor {
public:
    Editor(EditState& state, Desktop& desktop, std::string siteRoot, CatalogueFiles catalogueFiles,
           RunReports& reports = NoReports());

    // The first pages of the four panes (dialog initialisation).
    void Start();

    // The text after "app:" of a clicked link.
    void HandleAppCommand(const std::string& command);

    // Loads a photo as "open" does once a path is known (file dropped on the
    // window, for one). False when it was refused.
    bool LoadPhoto(const std::string& path);

    // Canvas events, in client pixels.
    void PaintBackground();
    void OnLeftButtonDown(Point client);
    void OnLeftButtonUp(Point client);
    void OnMouseMove(Point client);

    EditState& State() { return state_; }
    Desktop& Desk() { return desktop_; }
    Screen& ScreenState() { return screen_; }
    const CatalogueFiles& Files() const { return files_; }
    const CatalogueArtwork& Artwork() const { return artwork_; }

    void RenderComposite();
    // The same picture as RenderComposite, drawn on the canvas alone: the
    // frames of a drag reload no pane, the release does.
    void RenderDragFrame();
    void DetectWheels();
    // Two circles where wheels usually are, to be dragged into place.
    void PlaceWheelsByHand();
    void RedrawWheelOutlines();
    void ChooseRimSize(RimSizeVariant variant);
    // "Aller au menu": circles not confirmed yet are confirmed through the
    // rim-size question first, as no layer can be placed without them.
    void EndDetection();
    void OpenPhoto();
    void SavePictureAs();
    bool WritePicture(const std::string& path);
    void ApplySepia();

    // Every change of the work goes through here first: it ends a comparison
    // and leaves the work unsaved.
    void StartChange();
    // A change since the photo was opened or the picture last saved.
    bool HasUnsavedChanges() const { return unsavedChanges_; }

    // Steps back or forth through the states the commands and drags left
    // since the photo was opened: the fields, the pictures shown and the
    // catalogue pictures that were on. Nothing at either end.
    void Undo();
    void Redo();

    // A change made neither by a command nor by the mouse (the canvas keys):
    // run, then kept in the history as a command's change is.
    void ApplyChange(const std::function<void(Editor&)>& change);

private:
    void ReleaseButton(Point client);
    void ComposeLayers(bool showWaiting);
    EditStep CurrentStep();
    void ShowStep(const EditStep& step);
    void ShowWheelMarks();
    std::optional<WheelDetection> RunFinders();
    void RunCatalogueRule(const std::string& command);
    void ShowDownloadFailure(const std::string& itemName);
    std::shared_ptr<const Bitmap32> FetchCataloguePicture(const std::string& address, const std::string& file,
                                                          DownloadOutcome& outcome);
    const std::string& CatalogueFileOf(int layer) const;
    std::shared_ptr<const Bitmap32>& ArtworkOf(int layer);

    EditState& state_;
    Desktop& desktop_;
    RunReports& reports_;
    Screen screen_;
    CatalogueFiles files_;
    CatalogueArtwork artwork_;
    KeptFromLastRender kept_;
    // The composite the sepia look shown was made from; empty while the
    // composite carries no sepia.
    std::vector<uint8_t> compositeWithoutSepia_;
    bool unsavedChanges_ = false;
    // The photo open now, as it was named when it was opened.
    std::string photoPath_;
    // The folder of the last picture written, as a full path; empty until
    // one is.
    std::string savedFolder_;
    EditHistory history_;
};

}  // namespace korvane
