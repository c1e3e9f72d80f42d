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
std::shared_ptr<const Bitmap32> BrakeArtwork(int resourceNumber)
{
    // The map is filled on the first call. A disc that fails to decode stays in it as a null
    // pointer and is not tried again, so callers get null both for that and for an unknown number.
    static const std::map<int, std::shared_ptr<const Bitmap32>> discs = [] {
        std::map<int, std::shared_ptr<const Bitmap32>> decoded;
        for (const int number : {brakeRedFirst, brakeRedSecond, brakeYellowFirst, brakeYellowSecond, brakeBlueFirst,
                                 brakeBlueSecond, brakeBlackFirst, brakeBlackSecond})
            decoded[number] = DecodeBuiltin(number);
        return decoded;
    }();
    const auto found = discs.find(resourceNumber);
    return found == discs.end() ? nullptr : found->second;
}

// Decoded on the first call and kept at the bitmap's own size. If decoding fails the empty result
// is kept as well, and renders go on without a watermark.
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
    // The comparison acts as an exclusive or: wheel 1 unswapped gives false and takes
    // brakeBitmapB, wheel 1 swapped gives true and takes brakeBitmapA.
    const bool first = (wheel == 0) != (state.caliperSwapped != 0);
    return first ? state.brakeBitmapA : state.brakeBitmapB;
}

void DrawRimsAndBrakes(Picture& picture, const EditState& state, const std::shared_ptr<const Bitmap32>& rim,
                       ResampledArtwork& resampled)
{
    // Without wheel circles there is no centre or radius to draw at, even if the rims are switched
    // on.
    if (!state.wheelCirclesExist)
        return;
    constexpr ArtworkSlot rimSlots[] = {ArtworkSlot::leftRim, ArtworkSlot::rightRim};
    constexpr ArtworkSlot discSlots[] = {ArtworkSlot::leftDisc, ArtworkSlot::rightDisc};
    RimParams rims;
    RimImages images;
    for (int wheel = 0; wheel < 2; ++wheel) {
        const int radius = state.wheelRadius[wheel];
        // The disc is sized from the saved radius while the rim uses the current one. EnlargeRims
        // changes only the current radius, so larger rims do not make the brake disc grow.
        const int discRadius = DiscRadius(state.brakeDiscDiameter, state.savedWheelRadius[wheel], state.rimSizeIndex);
        rims.wheels[wheel] = {state.wheelX[wheel], state.wheelY[wheel], radius};
        rims.discRadius[wheel] = discRadius;
        // The image is a square with the wheel's diameter as its side. The radius is widened
        // before doubling because EnlargeRims may leave it as high as INT_MAX. Each wheel has its
        // own slot, since the two radii can differ.
        images.rims[wheel] = resampled.Resampled(rimSlots[wheel], rim, 2 * int64_t{radius}, 2 * int64_t{radius});
        images.discs[wheel] = resampled.Resampled(discSlots[wheel], BrakeArtwork(BrakeBitmapOf(state, wheel)),
                                                  2 * int64_t{discRadius}, 2 * int64_t{discRadius});
    }
    ComposeRims(picture, rims, images);
}

// The description is refreshed and, while the layer is not adjusted, the
// size follows the left wheel; the size is what the layer is drawn at.
OverlaySize PlaceOverlay(const EditState& state, OverlayFields fields, const Bitmap32& artwork,
                         BitmapDescription description, DefaultWidth defaultWidth)
{
    fields.bitmap = description;
    // The saved radius is used, so enlarging the rims does not resize the overlays. Once a layer
    // is adjusted, its stored size is left alone.
    if (fields.adjusted == 0)
        fields.size = DefaultOverlaySize(state.savedWheelRadius[0], artwork, defaultWidth);
    return fields.size;
}

void DrawSticker(Picture& picture, EditState& state, const std::shared_ptr<const Bitmap32>& artwork,
                 ResampledArtwork& resampled)
{
    // The artwork is dereferenced here, so the caller must have checked it for null. The
    // description and size are updated before the image is requested, and so change even when no
    // image comes back.
    const OverlaySize size = PlaceOverlay(state, StickerFields(state), *artwork, StickerDescriptionOf(*artwork),
                                          DefaultWidth::wheelDiameter);
    // The untinted artwork goes in along with the colour; the same colour then goes to
    // ComposeSticker, which needs it to choose between the normal and the white rule.
    if (const OverlayImage* image = resampled.TintedSticker(artwork, state.stickerColour, size.width, size.height))
        ComposeSticker(picture, {{state.stickerPos, state.stickerMirrored != 0}, state.stickerColour}, *image);
}

void DrawFuelFlap(Picture& picture, EditState& state, const std::shared_ptr<const Bitmap32>& artwork,
                  ResampledArtwork& resampled)
{
    // The flap keeps its file's own description, as it is drawn without a tint.
    const OverlaySize size = PlaceOverlay(state, FlapFields(state), *artwork, DescriptionOf(*artwork),
                                          DefaultWidth::thirdOfWheelDiameter);
    if (const OverlayImage* image = resampled.Resampled(ArtworkSlot::flap, artwork, size.width, size.height))
        ComposeFuelFlap(picture, {state.flapPos, state.flapMirrored != 0}, *image);
}

void DrawAntenna(Picture& picture, EditState& state, const std::shared_ptr<const Bitmap32>& artwork,
                 ResampledArtwork& resampled)
{
    const OverlaySize size = PlaceOverlay(state, AntennaFields(state), *artwork, DescriptionOf(*artwork),
                                          DefaultWidth::thirdOfWheelDiameter);
    if (const OverlayImage* image = resampled.Resampled(ArtworkSlot::antenna, artwork, size.width, size.height))
        ComposeAntenna(picture, {state.antennaPos, state.antennaMirrored != 0}, *image);
}

void DrawLowering(Picture& picture, EditState& state, KeptDiscPixels& kept)
{
    // The current left radius sets the scale: with a radius of 130, level 1 and a confirmed size
    // of 15 inches, 130 * 60 / (15 * 25.4) is 20.47, cut to 20 rows. A level outside 1 to 4 gives
    // nothing and the picture stays as it is.
    const std::optional<int> amount = LoweringAmount(state.wheelRadius[0], state.rimSizeIndex, state.loweringLevel);
    if (!amount)
        return;
    state.loweringApplied = 1;
    // The centres are the saved ones but the radii are the current ones, so the ground line and
    // the discs follow enlarged rims.
    const LoweringParams lowering{state.savedWheelX, state.savedWheelY, state.wheelRadius, *amount};
    // Both pointers stay valid during the call, because each wheel has its own entry in the kept
    // discs and fetching the second does not replace the first.
    LowerBody(picture, lowering,
              {&kept.Of(0, lowering, picture.Width(), picture.Height()),
               &kept.Of(1, lowering, picture.Width(), picture.Height())});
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
    KeptFromLastRender kept;
    RenderLayers(state, artwork, kept);
}

void RenderLayers(EditState& state, const CatalogueArtwork& artwork, KeptFromLastRender& kept)
{
    // Only the check matters here, so the resulting picture is dropped; drawing goes to the
    // composite, not to the photo. Returning this early also leaves the previous composite in
    // place.
    if (!PictureIn(state.sourcePixels, state.imageWidth, state.imageHeight))
        return;
    // Starting again from the photo keeps renders from adding up; lowering an already lowered
    // composite would lift the wheels a second time.
    state.compositePixels = state.sourcePixels;
    // The picture holds a bare pointer into compositePixels, so that vector must not be resized or
    // replaced until the last drawing step is done.
    Picture picture(state.compositePixels.data(), state.imageWidth, state.imageHeight);
    // A layer needs both its switch and its artwork. The draw functions for the overlays rely on
    // this check, as they dereference the artwork without testing it.
    if (state.rimsOn && artwork.rim)
        DrawRimsAndBrakes(picture, state, artwork.rim, kept.artwork);
    if (state.stickerOn && artwork.sticker)
        DrawSticker(picture, state, artwork.sticker, kept.artwork);
    if (state.flapOn && artwork.flap)
        DrawFuelFlap(picture, state, artwork.flap, kept.artwork);
    if (state.antennaOn && artwork.antenna)
        DrawAntenna(picture, state, artwork.antenna, kept.artwork);
    // Lowering has no artwork to check: it shifts pixels already in the composite, including parts
    // of overlays that lie on the discs or below the ground line.
    if (state.loweringOn)
        DrawLowering(picture, state, kept.wheelDiscs);
    // The condition tests whether the optional holds an image. No layer switch is involved, so the
    // mark is stamped even when all layers are off.
    if (const std::optional<OverlayImage>& mark = WatermarkImage())
        StampWatermark(picture, *mark);
}

}  // namespace korvane
