// The file is parsed from the caller's bytes without a copy; the decoder
// applies the file's own rotation and mirroring, so the rows come upright.
#include "picture_io/heif_decoder.h"

#include "picture_io/pixel_rows.h"

#include <libheif/heif.h>

#include <limits>
#include <memory>
#include <utility>

namespace korvane {
namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(const heif_image* image) const { heif_image_release(image); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
using ContextHandle = std::unique_ptr<heif_context, ContextFree>;
using ImageHandle = std::unique_ptr<const heif_image_handle, HandleRelease>;
using DecodedImage = std::unique_ptr<const heif_image, ImageRelease>;
using DecodingOptions = std::unique_ptr<heif_decoding_options, OptionsFree>;

// libheif's own set-up (its decoders), counted, for the life of the object.
class HeifSession {
public:
    HeifSession() { heif_init(nullptr); }
    ~HeifSession() { heif_deinit(); }
    HeifSession(const HeifSession&) = delete;
    HeifSession& operator=(const HeifSession&) = delete;
};

// The primary image of the file. The bytes must outlive the context, which
// reads them in place.
struct PrimaryImage {
    ContextHandle context;
    ImageHandle handle;
};

enum class SizeLimit {
    libheifs,  // a side over 32768 is an error
    none,      // any size is read, to be judged by our own rules
};

std::optional<PrimaryImage> OpenPrimaryImage(const uint8_t* data, size_t size, SizeLimit limit)
{
    if (data == nullptr || size == 0)
        return std::nullopt;
    PrimaryImage primary{ContextHandle(heif_context_alloc()), nullptr};
    if (primary.context != nullptr && limit == SizeLimit::none)
        heif_context_set_maximum_image_size_limit(primary.context.get(), std::numeric_limits<int>::max());
    if (primary.context == nullptr ||
        heif_context_read_from_memory_without_copy(primary.context.get(), data, size, nullptr).code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(primary.context.get(), &handle).code != heif_error_Ok ||
        handle == nullptr)
        return std::nullopt;
    primary.handle.reset(handle);
    return primary;
}

std::optional<PhotoHeader> HeaderOf(const heif_image_handle* handle)
{
    const int width = heif_image_handle_get_width(handle);
    const int height = heif_image_handle_get_height(handle);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    return PhotoHeader{width, height, alpha ? PhotoPixels::bgra32 : PhotoPixels::bgr24};
}

std::optional<std::vector<uint8_t>> Decode(const heif_image_handle* handle, const PhotoHeader& stored)
{
    const bool alpha = stored.pixels == PhotoPixels::bgra32;
    DecodingOptions options(heif_decoding_options_alloc());
    if (options == nullptr)
        return std::nullopt;
    options->ignore_transformations = 0;
    // A phone's 10-bit photo comes as 8 bits a channel, as every other does.
    options->convert_hdr_to_8bit = 1;
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
            .code != heif_error_Ok ||
        decoded == nullptr)
        return std::nullopt;
    const DecodedImage image(decoded);

    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    const int channels = alpha ? 4 : 3;
    if (plane == nullptr || width != stored.width || height != stored.height ||
        heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8 ||
        stride < width * channels)
        return std::nullopt;

    // libheif's rows come top first; the working picture's bottom first.
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = plane + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(stride);
        uint8_t* to = pixels.data() + static_cast<size_t>(y) * rowBytes;
        if (alpha)
            RgbaRowOverWhite(from, to, width);
        else
            RgbRowToBgr(from, to, width);
    }
    return pixels;
}

// P3's primaries with the sRGB tone curve (or none named), as phones write
// them; any other primaries are taken for sRGB's, as they were before.
bool NamesDisplayP3(const heif_color_profile_nclx& nclx)
{
    return nclx.color_primaries == heif_color_primaries_SMPTE_EG_432_1 &&
           (nclx.transfer_characteristics == heif_transfer_characteristic_IEC_61966_2_1 ||
            nclx.transfer_characteristics == heif_transfer_characteristic_unspecified);
}

// An ICC profile is taken before the primaries when the file gives both.
PhotoColours ColoursOf(const heif_image_handle* handle)
{
    PhotoColours colours;
    const size_t profileSize = heif_image_handle_get_raw_color_profile_size(handle);
    if (profileSize > 0 && profileSize <= maxColourProfileBytes) {
        colours.iccProfile.resize(profileSize);
        if (heif_image_handle_get_raw_color_profile(handle, colours.iccProfile.data()).code == heif_error_Ok)
            return colours;
        colours.iccProfile.clear();
    }
    heif_color_profile_nclx* nclx = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code == heif_error_Ok && nclx != nullptr) {
        colours.displayP3 = NamesDisplayP3(*nclx);
        heif_nclx_color_profile_free(nclx);
    }
    return colours;
}

}  // namespace

std::optional<PhotoHeader> ReadHeifHeader(const uint8_t* data, size_t size)
{
    try {
        const HeifSession session;
        // libheif's own limit would make a larger photo an error, named
        // damaged; its size goes to the size rules, which refuse it as such.
        const std::optional<PrimaryImage> primary = OpenPrimaryImage(data, size, SizeLimit::none);
        if (!primary)
            return std::nullopt;
        return HeaderOf(primary->handle.get());
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<DecodedPhoto> DecodeHeifPixels(const uint8_t* data, size_t size, const PhotoHeader& stored)
{
    try {
        const HeifSession session;
        const std::optional<PrimaryImage> primary = OpenPrimaryImage(data, size, SizeLimit::libheifs);
        if (!primary)
            return std::nullopt;
        // The header is read again from the same bytes; it must still agree.
        const std::optional<PhotoHeader> header = HeaderOf(primary->handle.get());
        if (!header || header->width != stored.width || header->height != stored.height ||
            header->pixels != stored.pixels)
            return std::nullopt;
        std::optional<std::vector<uint8_t>> pixels = Decode(primary->handle.get(), stored);
        if (!pixels)
            return std::nullopt;
        return DecodedPhoto{std::move(*pixels), ColoursOf(primary->handle.get())};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace korvane
