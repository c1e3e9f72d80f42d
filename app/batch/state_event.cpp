/*
 * Writes the editor's state and the address of each pane as one JSON object. StateEvent adds the
 * members in a fixed order and hands the three overlay layers to one helper, which builds their
 * keys from a prefix. A value that does not exist yet is written as null, not left out, so a
 * reader finds the same keys in every state event. PaneName also names the panes in navigation
 * events, which keeps the two kinds of event in step.
 */
#include "app/batch/state_event.h"

#include "app/batch/json_text.h"

#include <array>

namespace korvane {
namespace {

// The order here is the order of the keys inside "panes"; a pane missing from this list would be
// missing from the event.
constexpr std::array<Pane, 4> allPanes{Pane::side, Pane::command, Pane::left, Pane::right};

template <typename Number>
std::string PairOf(const std::array<Number, 2>& values)
{
    return JsonPair(values[0], values[1]);
}

// The current wheel arrays do not exist before the first detection run.
std::string WheelArray(const EditState& state, const std::array<int, 2>& values)
{
    // Both branches give JSON text for Raw: values 120 and 640 become [120,640], and null stands
    // without quotes.
    return state.wheelCirclesExist ? PairOf(values) : "null";
}

// The fields one overlay layer owns, copied for reading.
struct OverlayView {
    // StateEvent fills these fields by position. The first three are all int, so swapping two of
    // them would still compile and put the values under the wrong keys.
    int on;
    int adjusted;
    int mirrored;
    Point pos;
    OverlaySize size;
    BitmapDescription bitmap;
};

void AddOverlay(JsonObject& event, const std::string& prefix, const OverlayView& overlay)
{
    // With the prefix "flap" the keys run from "flapOn" to "flapBitmap"; positions and sizes are
    // written as pairs, x or width first.
    event.Integer(prefix + "On", overlay.on)
        .Integer(prefix + "Adjusted", overlay.adjusted)
        .Integer(prefix + "Mirrored", overlay.mirrored)
        .Raw(prefix + "Pos", JsonPair(overlay.pos.x, overlay.pos.y))
        .Raw(prefix + "Size", JsonPair(overlay.size.width, overlay.size.height))
        .Raw(prefix + "Bitmap", JsonPair(overlay.bitmap.width, overlay.bitmap.height));
}

std::string PaneAddresses(const Desktop& desktop)
{
    JsonObject panes;
    for (Pane pane : allPanes)
        panes.String(PaneName(pane), desktop.LocationUrl(pane));
    return panes.Text();
}

}  // namespace

const char* PaneName(Pane pane)
{
    switch (pane) {
    case Pane::side: return "side";
    case Pane::command: return "command";
    case Pane::left: return "left";
    case Pane::right: return "right";
    }
    // Reached only by a value outside the enumeration; the result is a real name even then, so
    // callers can make a string of it without a test.
    return "side";
}

const char* DetectedByName(DetectedBy detectedBy)
{
    switch (detectedBy) {
    case DetectedBy::finder: return "finder";
    // The word in the event differs from the enumerator's name, so renaming the enumerator must
    // not change it for readers of the events.
    case DetectedBy::houghFinder: return "second-chance";
    case DetectedBy::hand: return "hand";
    case DetectedBy::none: break;
    }
    // Null means that there is no name; a caller must test for it before making a string, as
    // StateEvent does.
    return nullptr;
}

std::string StateEvent(const EditState& state, const Desktop& desktop)
{
    JsonObject event;
    // The current wheel arrays may be null, while the saved ones are written as numbers whether or
    // not a detection has run. The brake disc diameter is null if it is not finite.
    event.String("event", "state")
        .Integer("imageWidth", state.imageWidth)
        .Integer("imageHeight", state.imageHeight)
        .Integer("buffersAllocated", state.buffersAllocated)
        .Integer("uiState", state.uiState)
        .Integer("languageCode", state.languageCode)
        .Integer("activeLayer", state.activeLayer)
        .Integer("compareShown", state.compareShown)
        .Integer("stateBeforeCompare", state.stateBeforeCompare)
        .Integer("loweringApplied", state.loweringApplied)
        .Integer("canvasLeft", state.canvasLeft)
        .Integer("canvasTop", state.canvasTop)
        .Raw("wheelX", WheelArray(state, state.wheelX))
        .Raw("wheelY", WheelArray(state, state.wheelY))
        .Raw("wheelRadius", WheelArray(state, state.wheelRadius))
        .Raw("savedWheelX", PairOf(state.savedWheelX))
        .Raw("savedWheelY", PairOf(state.savedWheelY))
        .Raw("savedWheelRadius", PairOf(state.savedWheelRadius))
        .Integer("rimSizeIndex", state.rimSizeIndex)
        .Integer("rimSizeInches", state.rimSizeInches)
        .Boolean("circlesConfirmed", state.circlesConfirmed)
        .Integer("rimsOn", state.rimsOn)
        .Real("brakeDiscDiameter", state.brakeDiscDiameter)
        .Integer("brakeBitmapA", state.brakeBitmapA)
        .Integer("brakeBitmapB", state.brakeBitmapB)
        .Integer("caliperSwapped", state.caliperSwapped)
        .Integer("loweringOn", state.loweringOn)
        .Integer("loweringLevel", state.loweringLevel);
    AddOverlay(event, "sticker",
               {state.stickerOn, state.stickerAdjusted, state.stickerMirrored, state.stickerPos, state.stickerSize,
                state.stickerBitmap});
    event.Integer("stickerColour", state.stickerColour);
    AddOverlay(event, "flap",
               {state.flapOn, state.flapAdjusted, state.flapMirrored, state.flapPos, state.flapSize, state.flapBitmap});
    AddOverlay(event, "antenna",
               {state.antennaOn, state.antennaAdjusted, state.antennaMirrored, state.antennaPos, state.antennaSize,
                state.antennaBitmap});
    event.Integer("gaussianHalfWidth", state.gaussianHalfWidth);
    if (const char* name = DetectedByName(state.detectedBy))
        event.String("detectedBy", name);
    else
        event.Null("detectedBy");
    // Three outcomes share one key: null when there was no check, true when it passed, false for
    // any other result.
    if (state.wheelCheck == WheelCheck::none)
        event.Null("wheelsChecked");
    else
        event.Boolean("wheelsChecked", state.wheelCheck == WheelCheck::passed);
    // The addresses are already an object's text; String would quote them into one long string.
    event.Raw("panes", PaneAddresses(desktop));
    return event.Text();
}

}  // namespace korvane
