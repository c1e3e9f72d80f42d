// The render pipeline: always from the photo, in one fixed order, so the
// sticker covers the rims, the flap the sticker, the antenna the flap, the
// lowering moves the wheels after everything is drawn and the watermark is
// never moved or covered.
#include "compose/render.h"

#include "compose/lowering.h"
#include "compose/overlays.h"
#include "compose/picture.h"
#include "compose/rims.h"
#include "compose/watermark.h"
#include "picture_io/overlay_image.h"
#include "resources/builtin.h"

#include <map>
#include <optional>

namespace korvane {
namespace {

std::shared_ptr<const Bitmap32> DecodeBuiltin(int resourceNumber)
{
    const std::span<const uint8_t> file = BuiltinBitmap(resourceNumber);
    std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
    if (!bitmap)
        return nullptr;
    return std::make_shared<const Bitmap32>(std::move(*bitmap));
}

// The built-in brake discs, decoded once for the whole run; nothing for a
// number that is no disc.
const Bitmap32* BrakeArtwork(int resourceNumber)
{
    static const std::map<int, std::shared_ptr<const Bitmap32>> discs = [] {
        std::map<int, std::shared_ptr<const Bitmap32>> decoded;
        for (const int number : {brakeRedFirst, brakeRedSecond, brakeYellowFirst, brakeYellowSecond, brakeBlueFirst,
                                 brakeBlueSecond, brakeBlackFirst, brakeBlackSecond})
            decoded[number] = DecodeBuiltin(number);
        return decoded;
    }();
    const auto found = discs.find(resourceNumber);
    return found == discs.end() ? nullptr : found->second.get();
}

const std::optional<OverlayImage>& WatermarkImage()
{
    static const std::optional<OverlayImage> mark = []() -> std::optional<OverlayImage> {
        const std::shared_ptr<const Bitmap32> bitmap = DecodeBuiltin(watermarkBitmap);
        if (!bitmap)
            return std::nullopt;
        return ResampleToOverlay(*bitmap, bitmap->width, bitmap->height);
    }();
    return mark;
}

// Wheel 0 takes the first bitmap of the pair, wheel 1 the second; swapped,
// each takes the other, so the calipers face away from the other wheel.
int BrakeBitmapOf(const EditState& state, int wheel)
{
    const bool first = (wheel == 0) != (state.caliperSwapped != 0);
    return first ? state.brakeBitmapA : state.brakeBitmapB;
}

void DrawRimsAndBrakes(Picture& picture, const EditState& state, const Bitmap32& rim)
{
    if (!state.wheelCirclesExist)
        return;
    RimParams rims;
    std::array<const Bitmap32*, 2> discs{};
    for (int wheel = 0; wheel < 2; ++wheel) {
        rims.wheels[wheel] = {state.wheelX[wheel], state.wheelY[wheel], state.wheelRadius[wheel]};
        rims.discRadius[wheel] = DiscRadius(state.brakeDiscDiameter, state.savedWheelRadius[wheel], state.rimSizeIndex);
        discs[wheel] = BrakeArtwork(BrakeBitmapOf(state, wheel));
    }
    ComposeRims(picture, rims, rim, discs);
}

// The description is refreshed and, while the layer is not adjusted, the
// size follows the left wheel; the placement is what the layer then draws.
OverlayParams PlaceOverlay(const EditState& state, OverlayFields fields, const Bitmap32& artwork,
                           BitmapDescription description, DefaultWidth defaultWidth)
{
    fields.bitmap = description;
    if (fields.adjusted == 0)
        fields.size = DefaultOverlaySize(state.savedWheelRadius[0], artwork, defaultWidth);
    return {fields.pos, fields.size, fields.mirrored != 0};
}

void DrawSticker(Picture& picture, EditState& state, const Bitmap32& artwork)
{
    const OverlayParams placement = PlaceOverlay(state, StickerFields(state), artwork, StickerDescriptionOf(artwork),
                                                 DefaultWidth::wheelDiameter);
    ComposeSticker(picture, {placement, state.stickerColour}, artwork);
}

void DrawFuelFlap(Picture& picture, EditState& state, const Bitmap32& artwork)
{
    ComposeFuelFlap(picture,
                    PlaceOverlay(state, FlapFields(state), artwork, DescriptionOf(artwork),
                                 DefaultWidth::thirdOfWheelDiameter),
                    artwork);
}

void DrawAntenna(Picture& picture, EditState& state, const Bitmap32& artwork)
{
    ComposeAntenna(picture,
                   PlaceOverlay(state, AntennaFields(state), artwork, DescriptionOf(artwork),
                                DefaultWidth::thirdOfWheelDiameter),
                   artwork);
}

void DrawLowering(Picture& picture, EditState& state)
{
    const std::optional<int> amount = LoweringAmount(state.wheelRadius[0], state.rimSizeIndex, state.loweringLevel);
    if (!amount)
        return;
    state.loweringApplied = 1;
    LowerBody(picture, {state.savedWheelX, state.savedWheelY, state.wheelRadius, *amount});
}

}  // namespace

std::shared_ptr<const Bitmap32> DecodeArtworkFile(const std::string& path)
{
    std::optional<Bitmap32> bitmap = DecodeBitmapFile(path);
    if (!bitmap)
        return nullptr;
    return std::make_shared<const Bitmap32>(std::move(*bitmap));
}

void RenderLayers(EditState& state, const CatalogueArtwork& artwork)
{
    if (!PictureIn(state.sourcePixels, state.imageWidth, state.imageHeight))
        return;
    state.compositePixels = state.sourcePixels;
    Picture picture(state.compositePixels.data(), state.imageWidth, state.imageHeight);
    if (state.rimsOn && artwork.rim)
        DrawRimsAndBrakes(picture, state, *artwork.rim);
    if (state.stickerOn && artwork.sticker)
        DrawSticker(picture, state, *artwork.sticker);
    if (state.flapOn && artwork.flap)
        DrawFuelFlap(picture, state, *artwork.flap);
    if (state.antennaOn && artwork.antenna)
        DrawAntenna(picture, state, *artwork.antenna);
    if (state.loweringOn)
        DrawLowering(picture, state);
    if (const std::optional<OverlayImage>& mark = WatermarkImage())
        StampWatermark(picture, *mark);
}

}  // namespace korvane
