#include "app/editor.h"

#include "app/catalogue.h"
#include "app/command_table.h"
#include "app/edit_history.h"
#include "app/overlay_commands.h"
#include "app/photo_install.h"
#include "app/wheels_by_hand.h"
#include "app/picture_save.h"
#include "compose/picture.h"
#include "compose/sepia.h"
#include "app/wheel_detection.h"
#include "core/arithmetic.h"
#include "core/rim_sizes.h"
#include "detect/wheel_marks.h"
#include "picture_io/png_jpeg_writer.h"
#include "resources/builtin.h"
#include "screen/canvas.h"
#include "screen/mark_drag.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace korvane {

Editor::Editor(EditState& state, Desktop& desktop, std::string siteRoot, CatalogueFiles catalogueFiles,
               RunReports& reports)
    : state_(state),
      desktop_(desktop),
      reports_(reports),
      screen_(state, desktop, std::move(siteRoot)),
      files_(std::move(catalogueFiles))
{
    history_.Start(CurrentStep());
}

void Editor::Start()
{
    ShowFirstPages(screen_);
}

void Editor::HandleAppCommand(const std::string& command)
{
    if (!RunNamedCommand(*this, command))
        RunCatalogueRule(command);
    history_.Record(CurrentStep());
}

void Editor::ApplyChange(const std::function<void(Editor&)>& change)
{
    change(*this);
    history_.Record(CurrentStep());
}

// --- catalogue downloads ----------------------------------------------------

const std::string& Editor::CatalogueFileOf(int layer) const
{
    switch (layer) {
    case layerSticker: return files_.sticker;
    case layerFlap: return files_.flap;
    case layerAntenna: return files_.antenna;
    default: return files_.rim;
    }
}

std::shared_ptr<const Bitmap32>& Editor::ArtworkOf(int layer)
{
    switch (layer) {
    case layerSticker: return artwork_.sticker;
    case layerFlap: return artwork_.flap;
    case layerAntenna: return artwork_.antenna;
    default: return artwork_.rim;
    }
}

void Editor::ShowDownloadFailure(const std::string& itemName)
{
    desktop_.ShowNotice(MakeNotice(NoticeKind::downloadFailed, state_.languageCode, itemName));
}

// Downloads into a file of its own and renames it over the layer's file
// only once it decodes: a failed download, a full disk or an answer that is
// no picture leaves the layer's file, like the artwork kept, the layer's
// last good picture.
std::shared_ptr<const Bitmap32> Editor::FetchCataloguePicture(const std::string& address, const std::string& file,
                                                              DownloadOutcome& outcome)
{
    const std::filesystem::path fetched = DownloadFileFor(file);
    std::error_code error;
    std::filesystem::create_directory(fetched.parent_path(), error);
    outcome = error ? DownloadOutcome::failed : desktop_.Download(address, fetched.string());
    std::shared_ptr<const Bitmap32> artwork;
    if (outcome == DownloadOutcome::fetched)
        artwork = DecodeArtworkFile(fetched.string());
    if (artwork) {
        std::filesystem::rename(fetched, file, error);
        if (error)
            artwork.reset();
    }
    std::filesystem::remove(fetched, error);
    return artwork;
}

void Editor::RunCatalogueRule(const std::string& command)
{
    const CatalogueItem item = CatalogueItemFor(command, screen_.siteRoot);
    const int layer = LayerOf(item.kind);
    // A failed fetch changes nothing: no layer is switched on over a stale
    // file, nor over one that is no picture we would draw (a page of the
    // site's error, a header claiming more pixels than we decode).
    std::shared_ptr<const Bitmap32> artwork;
    DownloadOutcome outcome = DownloadOutcome::failed;
    if (IsSafeCatalogueAddress(item, screen_.siteRoot))
        artwork = FetchCataloguePicture(item.address, CatalogueFileOf(layer), outcome);
    if (!artwork) {
        // A person who cancelled knows why nothing changed.
        if (outcome != DownloadOutcome::cancelled)
            ShowDownloadFailure(FileNameOf(item));
        return;
    }
    ArtworkOf(layer) = std::move(artwork);
    switch (item.kind) {
    case CatalogueKind::sticker:
        SwitchOverlayOn(StickerFields(state_), DefaultPosition(state_, item.kind));
        state_.stickerColour = colourBlack;
        break;
    case CatalogueKind::flap: SwitchOverlayOn(FlapFields(state_), DefaultPosition(state_, item.kind)); break;
    case CatalogueKind::antenna: SwitchOverlayOn(AntennaFields(state_), DefaultPosition(state_, item.kind)); break;
    case CatalogueKind::rims:
        state_.brakeBitmapA = brakeBlackFirst;
        state_.brakeBitmapB = brakeBlackSecond;
        state_.rimsOn = 1;
        break;
    }
    state_.activeLayer = layer;
    RenderComposite();
}

// --- pictures ---------------------------------------------------------------

void Editor::StartChange()
{
    EndComparison(state_);
    if (HasPhoto(state_))
        unsavedChanges_ = true;
}

void Editor::ComposeLayers(bool showWaiting)
{
    StartChange();
    {
        // Resampling the rim for both wheels is the slow part.
        std::optional<WaitCursor> waiting;
        if (state_.rimsOn && showWaiting)
            waiting.emplace(desktop_);
        RenderLayers(state_, artwork_, kept_);
    }
    compositeWithoutSepia_ = std::vector<uint8_t>();
    state_.uiState = uiComposite;
}

void Editor::RenderComposite()
{
    if (!HasPhoto(state_))
        return;
    ComposeLayers(true);
    RefreshScreen(screen_);
}

// A frame moves an overlay and resizes nothing, so nothing is resampled.
void Editor::RenderDragFrame()
{
    if (!HasPhoto(state_))
        return;
    ComposeLayers(false);
    DrawPicture(screen_);
}

void Editor::ApplySepia()
{
    if (!HasPhoto(state_) || !PictureIn(state_.compositePixels, state_.imageWidth, state_.imageHeight))
        return;
    StartChange();
    // The look is always of the picture without it, however often it is
    // asked for.
    if (compositeWithoutSepia_.empty())
        compositeWithoutSepia_ = state_.compositePixels;
    else
        state_.compositePixels = compositeWithoutSepia_;
    Picture composite(state_.compositePixels.data(), state_.imageWidth, state_.imageHeight);
    SepiaInPlace(composite);
    state_.uiState = uiSepia;
    RefreshScreen(screen_);
}

// --- detection and the marks -----------------------------------------------

// Both finders over the photo, their steps reported; nothing when the
// detector ran out of memory, which is reported too.
std::optional<WheelDetection> Editor::RunFinders()
{
    try {
        return DetectWheelPair(state_.sourcePixels.data(), state_.imageWidth, state_.imageHeight,
                               state_.gaussianHalfWidth,
                               [this](const EdgeProgress& step) { reports_.DetectorStep(step); });
    } catch (const OutOfStorage& failure) {
        reports_.DetectorOutOfMemory(failure);
        return std::nullopt;
    }
}

void Editor::DetectWheels()
{
    if (!HasPhoto(state_))
        return;
    StartChange();
    state_.markedPixels = state_.sourcePixels;
    WaitCursor waiting(desktop_);
    state_.uiState = uiDetectionFailed;
    state_.circlesConfirmed = false;
    state_.wheelX = {};
    state_.wheelY = {};
    state_.wheelRadius = {};
    state_.wheelCirclesExist = true;
    state_.detectedBy = DetectedBy::none;
    state_.wheelCheck = WheelCheck::none;
    const std::optional<WheelDetection> found = RunFinders();
    if (!found) {
        RefreshScreen(screen_);
        return;
    }
    state_.wheelX = found->x;
    state_.wheelY = found->y;
    state_.wheelRadius = found->radius;
    state_.gaussianHalfWidth = found->gaussianHalfWidth;
    state_.detectedBy = found->detectedBy;
    state_.wheelCheck = found->check;
    if (state_.detectedBy != DetectedBy::none) {
        ShowWheelMarks();
        // The circles are shown all the same: the person can drag them.
        if (state_.wheelCheck == WheelCheck::failed)
            desktop_.ShowNotice(MakeNotice(NoticeKind::checkTheWheels, state_.languageCode));
    } else if (desktop_.ShowNotice(MakeNotice(NoticeKind::detectionFailed, state_.languageCode))) {
        PlaceWheelsByHand();
        return;
    }
    RefreshScreen(screen_);
}

void Editor::PlaceWheelsByHand()
{
    if (!HasPhoto(state_))
        return;
    StartChange();
    const WheelCircles circles = HandPlacedWheels(state_.imageWidth, state_.imageHeight);
    state_.wheelX = circles.x;
    state_.wheelY = circles.y;
    state_.wheelRadius = circles.radius;
    state_.wheelCirclesExist = true;
    state_.circlesConfirmed = false;
    state_.detectedBy = DetectedBy::hand;
    state_.wheelCheck = WheelCheck::none;
    ShowWheelMarks();
    RefreshScreen(screen_);
}

// The adjustment screen over circles just placed, by a finder or by hand.
void Editor::ShowWheelMarks()
{
    state_.uiState = uiAdjustingWheels;
    state_.markedPixels = state_.sourcePixels;
    PaintWheelDiscs(state_.sourcePixels.data(), state_.markedPixels.data(), state_.wheelX, state_.wheelY,
                    state_.wheelRadius, state_.imageWidth, state_.imageHeight);
}

void Editor::RedrawWheelOutlines()
{
    if (!HasPhoto(state_) || !state_.wheelCirclesExist)
        return;
    state_.markedPixels = state_.sourcePixels;
    PaintWheelDiscs(state_.sourcePixels.data(), state_.markedPixels.data(), state_.wheelX, state_.wheelY,
                    state_.wheelRadius, state_.imageWidth, state_.imageHeight);
    DrawPicture(screen_);
}

// --- the rim-size dialog ----------------------------------------------------

namespace {

// The entry the answer stands for: typed text naming an entry counts as that
// entry; otherwise the selection, or -1 for none.
int ChosenRimSizeIndex(const RimSizeAnswer& answer)
{
    for (int index = 0; index < rimSizeCount; ++index) {
        if (answer.editText == std::to_string(firstRimSize + index))
            return index;
    }
    if (answer.selectedIndex >= 0 && answer.selectedIndex < rimSizeCount)
        return answer.selectedIndex;
    return -1;
}

// The entry of the size already confirmed, so that changing it starts there;
// none before the first answer.
std::optional<int> ConfirmedRimSizeIndex(const EditState& state)
{
    if (state.rimSizeInches == 0 || state.rimSizeIndex < 0 || state.rimSizeIndex >= rimSizeCount)
        return std::nullopt;
    return state.rimSizeIndex;
}

}  // namespace

void Editor::ChooseRimSize(RimSizeVariant variant)
{
    const RimSizeAnswer answer = desktop_.AskRimSize(variant, ConfirmedRimSizeIndex(state_));
    StartChange();
    if (!answer.cancelled)
        state_.rimSizeIndex = ChosenRimSizeIndex(answer);
    state_.uiState = uiWheelsConfirmed;
    if (state_.wheelCirclesExist) {
        state_.circlesConfirmed = true;
        for (int k = 0; k < 2; ++k) {
            state_.savedWheelX[k] = static_cast<uint32_t>(state_.wheelX[k]);
            state_.savedWheelY[k] = state_.wheelY[k];
            state_.savedWheelRadius[k] = static_cast<uint32_t>(state_.wheelRadius[k]);
        }
    }
    state_.rimSizeInches = state_.rimSizeIndex + firstRimSize;
    RefreshScreen(screen_);
}

void Editor::EndDetection()
{
    if (HasPhoto(state_) && !state_.circlesConfirmed) {
        ChooseRimSize(state_.languageCode == languageEnglish ? RimSizeVariant::english : RimSizeVariant::french);
        return;
    }
    DetectionEnd(screen_);
}

// --- opening and saving -----------------------------------------------------

void Editor::OpenPhoto()
{
    if (const std::optional<std::string> path = desktop_.AskOpenPath())
        LoadPhoto(*path);
}

bool Editor::LoadPhoto(const std::string& path)
{
    PhotoRefusal refusal = PhotoRefusal::none;
    {
        // A phone's full-size photo takes a second or more to read.
        WaitCursor waiting(desktop_);
        refusal = LoadPhotoFile(state_, path);
    }
    if (refusal != PhotoRefusal::none) {
        desktop_.ShowNotice(RefusalNotice(refusal, state_.languageCode, path));
        return false;
    }
    // Named from the folder korvane started in, say on its command line: the
    // save question must still find the photo's folder.
    std::error_code absoluteError;
    photoPath_ = std::filesystem::absolute(path, absoluteError).string();
    compositeWithoutSepia_ = std::vector<uint8_t>();
    // Made for another photo's size and wheels: no use any more.
    kept_ = {};
    unsavedChanges_ = false;
    RefreshScreen(screen_);
    history_.Start(CurrentStep());
    return true;
}

void Editor::SavePictureAs()
{
    if (const std::optional<std::string> path = desktop_.AskSavePath(SuggestedSavePath(photoPath_, savedFolder_)))
        WritePicture(*path);
}

bool Editor::WritePicture(const std::string& path)
{
    const std::vector<uint8_t>* buffer = state_.uiState == uiNoPhoto ? nullptr : ShownBuffer(state_);
    if (!buffer) {
        desktop_.ShowNotice(MakeNotice(NoticeKind::nothingToSave, state_.languageCode));
        return false;
    }
    const std::optional<SaveName> name = SaveNameFor(path);
    if (!name) {
        desktop_.ShowNotice(MakeNotice(NoticeKind::saveNoFileName, state_.languageCode, path));
        return false;
    }
    // A folder of that name is not asked about: the writer refuses it, saying so.
    std::error_code error;
    if (name->path != path && std::filesystem::exists(name->path, error) &&
        !std::filesystem::is_directory(name->path, error) &&
        !desktop_.AskYesNo(MakeNotice(NoticeKind::fileExists, state_.languageCode, name->path)))
        return false;
    const WriteResult written = WritePictureFile(buffer->data(), state_.imageWidth, state_.imageHeight, *name);
    if (!written) {
        reports_.SaveFailed(written.failure);
        desktop_.ShowNotice(SaveFailureNotice(written, name->path, state_.languageCode));
        return false;
    }
    unsavedChanges_ = false;
    std::error_code absoluteError;
    savedFolder_ = std::filesystem::absolute(name->path, absoluteError).parent_path().string();
    desktop_.ShowConfirmation(MakeNotice(NoticeKind::pictureSaved, state_.languageCode, name->path));
    return true;
}

// --- the canvas and the mouse ----------------------------------------------

void Editor::PaintBackground()
{
    PaintCanvasBackground(screen_);
}

void Editor::OnLeftButtonDown(Point client)
{
    if (state_.uiState == uiAdjustingWheels) {
        screen_.markGrab = MarkGrabAt(screen_, client);
        screen_.markPressed = client;
        if (screen_.markGrab.grip != MarkGrip::none)
            return;
    }
    if (state_.stickerOn || state_.flapOn || state_.antennaOn)
        screen_.dragStart = client;
}

void Editor::OnLeftButtonUp(Point client)
{
    ReleaseButton(client);
    history_.Record(CurrentStep());
}

void Editor::ReleaseButton(Point client)
{
    const MarkGrab grab = std::exchange(screen_.markGrab, MarkGrab{});
    // The marks are what the adjustment screen shows: the mouse acts on
    // them, never on an overlay hidden behind them.
    if (state_.uiState == uiAdjustingWheels) {
        if (grab.grip != MarkGrip::none && ApplyMarkDrag(screen_, grab, screen_.markPressed, client)) {
            StartChange();
            RedrawWheelOutlines();
        }
        return;
    }
    Point* pos = ActiveOverlayPosToMove(state_);
    if (!pos)
        return;
    const Point moved = DragInPicturePixels(screen_, screen_.dragStart, client);
    pos->x = WrappingAdd(pos->x, moved.x);
    pos->y = WrappingAdd(pos->y, moved.y);
    RenderComposite();
}

// --- undo and redo -----------------------------------------------------------

namespace {

// A picture shared with the present step when it is the same, so that steps
// that leave a picture alone keep one copy of it.
std::shared_ptr<const StoredPicture> Kept(StoredPicture picture, const std::shared_ptr<const StoredPicture>& present)
{
    if (present && *present == picture)
        return present;
    return std::make_shared<const StoredPicture>(std::move(picture));
}

}  // namespace

EditStep Editor::CurrentStep()
{
    EditStep step;
    std::vector<uint8_t> photo, marked, composite;
    std::swap(photo, state_.sourcePixels);
    std::swap(marked, state_.markedPixels);
    std::swap(composite, state_.compositePixels);
    step.fields = state_;
    // The language is the person's setting, not the work: it is never
    // undone, so a language change alone makes no step.
    step.fields.languageCode = languageNone;
    std::swap(photo, state_.sourcePixels);
    std::swap(marked, state_.markedPixels);
    std::swap(composite, state_.compositePixels);

    const size_t rowBytes = static_cast<size_t>(std::max(state_.imageWidth, 0)) * 3;
    const EditStep* present = history_.Present();
    const std::vector<uint8_t>& source = state_.sourcePixels;
    step.marked = Kept(StoredPicture::Of(state_.markedPixels, source, rowBytes), present ? present->marked : nullptr);
    step.composite =
        Kept(StoredPicture::Of(state_.compositePixels, source, rowBytes), present ? present->composite : nullptr);
    step.compositeWithoutSepia = Kept(StoredPicture::Of(compositeWithoutSepia_, source, rowBytes),
                                      present ? present->compositeWithoutSepia : nullptr);
    step.artwork = artwork_;
    return step;
}

// The photo is the same for the whole history and the language stays as
// chosen, so every pane is refreshed in it; everything else is put back as
// the step left it.
void Editor::ShowStep(const EditStep& step)
{
    std::vector<uint8_t> photo;
    std::swap(photo, state_.sourcePixels);
    const int languageCode = state_.languageCode;
    state_ = step.fields;
    state_.languageCode = languageCode;
    std::swap(photo, state_.sourcePixels);
    state_.markedPixels = step.marked->Restored(state_.sourcePixels);
    state_.compositePixels = step.composite->Restored(state_.sourcePixels);
    compositeWithoutSepia_ = step.compositeWithoutSepia->Restored(state_.sourcePixels);
    artwork_ = step.artwork;
    unsavedChanges_ = HasPhoto(state_);
    RefreshScreen(screen_);
}

void Editor::Undo()
{
    if (const EditStep* step = history_.Undo())
        ShowStep(*step);
}

void Editor::Redo()
{
    if (const EditStep* step = history_.Redo())
        ShowStep(*step);
}

void Editor::OnMouseMove(Point client)
{
    if (state_.uiState == uiAdjustingWheels && state_.wheelCirclesExist) {
        const MarkGrab grab = MarkGrabAt(screen_, client);
        desktop_.SetCanvasCursor(grab.grip == MarkGrip::resize ? CanvasCursor::resize
                                 : grab.grip == MarkGrip::move ? CanvasCursor::move
                                                               : CanvasCursor::arrow);
        return;
    }
    if (!ActiveOverlayPos(state_))
        return;
    desktop_.SetCanvasCursor(PointerOverActiveOverlay(screen_, client) ? CanvasCursor::cross : CanvasCursor::arrow);
}

}  // namespace korvane
