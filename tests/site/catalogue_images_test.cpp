// The catalogue pictures: they decode, follow the conventions the layers
// rely on (exact black for rim openings and sticker ink, light backgrounds
// for the overlays, stored upside down) and are exactly what the generator
// draws.
#include "tests/site/site_files.h"
#include "tools/catalogue/catalogue.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using catalogue::Item;
using catalogue::Kind;
using test::SiteFolder;

struct Rgb {
    int red, green, blue;
    bool IsBlack() const { return red == 0 && green == 0 && blue == 0; }
    int Darkest() const { return std::min({red, green, blue}); }
    int Lightest() const { return std::max({red, green, blue}); }
};

// A picture as FreeImage decodes it. Scanline 0 is the bottom row a viewer
// shows, which the placement rule puts highest on the car; the viewer's
// top row (the last scanline) lands lowest.
class Decoded {
public:
    explicit Decoded(const fs::path& file) : bitmap_(nullptr, FreeImage_Unload)
    {
        FIBITMAP* loaded = FreeImage_Load(FIF_BMP, file.c_str(), 0);
        if (!loaded)
            return;
        bitmap_.reset(FreeImage_ConvertTo24Bits(loaded));
        FreeImage_Unload(loaded);
    }
    bool Ok() const { return bitmap_ != nullptr; }
    int Width() const { return static_cast<int>(FreeImage_GetWidth(bitmap_.get())); }
    int Height() const { return static_cast<int>(FreeImage_GetHeight(bitmap_.get())); }
    Rgb At(int x, int scanline) const
    {
        const BYTE* p = FreeImage_GetScanLine(bitmap_.get(), scanline) + 3 * x;
        return {p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]};
    }

private:
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap_;
};

fs::path FileOf(const Item& item) { return SiteFolder() / catalogue::FolderOf(item.kind) / item.fileName; }

std::vector<const Item*> ItemsOf(Kind kind)
{
    std::vector<const Item*> items;
    for (const auto& item : catalogue::Items()) {
        if (item.kind == kind)
            items.push_back(&item);
    }
    return items;
}

bool OnBorder(const Decoded& d, int x, int y) { return x == 0 || y == 0 || x == d.Width() - 1 || y == d.Height() - 1; }

TEST(CatalogueImages, EachKindOffersEnoughChoice)
{
    EXPECT_GE(ItemsOf(Kind::rim).size(), 8u);
    EXPECT_GE(ItemsOf(Kind::sticker).size(), 6u);
    EXPECT_GE(ItemsOf(Kind::fuelFlap).size(), 4u);
    EXPECT_GE(ItemsOf(Kind::antenna).size(), 3u);
}

TEST(CatalogueImages, CommittedFilesAreExactlyWhatTheGeneratorDraws)
{
    std::set<fs::path> drawn;
    for (const auto& item : catalogue::Items()) {
        SCOPED_TRACE(item.fileName);
        const fs::path file = FileOf(item);
        drawn.insert(file);
        const std::string committed = test::ReadText(file);
        const auto rendered = catalogue::RenderItem(item);
        ASSERT_EQ(committed.size(), rendered.size()) << "run korvane-catalogue on the site folder again";
        // Another C library may round a sine or a power differently in the
        // last bit, which can move a channel by one; exact black (an opening,
        // or a sticker's ink) must match exactly.
        size_t differing = 0;
        for (size_t i = 0; i < rendered.size(); ++i) {
            const int was = static_cast<uint8_t>(committed[i]);
            const int now = rendered[i];
            if (was != now && (was == 0 || now == 0 || std::abs(was - now) > 1))
                ++differing;
        }
        EXPECT_EQ(differing, 0u) << "run korvane-catalogue on the site folder again";
    }
    for (const auto& entry : fs::recursive_directory_iterator(SiteFolder() / "MiniSiteZBQ/images")) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(drawn.count(entry.path())) << entry.path() << " is drawn by nothing";
        }
    }
}

TEST(CatalogueImages, EveryPictureDecodesAtItsSize)
{
    FreeImage_Initialise();
    for (const auto& item : catalogue::Items()) {
        SCOPED_TRACE(item.fileName);
        const Decoded d(FileOf(item));
        ASSERT_TRUE(d.Ok());
        EXPECT_EQ(d.Width(), item.width);
        EXPECT_EQ(d.Height(), item.height);
    }
}

TEST(CatalogueImages, RimsAreSquareWithBlackOpeningsOnlyBetweenTheSpokes)
{
    for (const Item* item : ItemsOf(Kind::rim)) {
        SCOPED_TRACE(item->fileName);
        const Decoded d(FileOf(*item));
        ASSERT_TRUE(d.Ok());
        ASSERT_EQ(d.Width(), d.Height());
        const double radius = d.Width() / 2.0;
        int openings = 0;
        int inside = 0;
        for (int y = 0; y < d.Height(); ++y) {
            for (int x = 0; x < d.Width(); ++x) {
                const Rgb p = d.At(x, y);
                if (!p.IsBlack()) {
                    ASSERT_GE(p.Darkest(), 8) << "dark paint would pass for an opening at " << x << "," << y;
                }
                const double r = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
                if (r >= 1)
                    continue;
                ++inside;
                if (p.IsBlack()) {
                    ++openings;
                    // The lip at the edge and the hub are solid: the disc shows only between the spokes.
                    EXPECT_LT(r, 0.9) << "opening in the lip at " << x << "," << y;
                    EXPECT_GT(r, 0.2) << "opening in the hub at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(openings, inside / 10) << "too little room for the brake disc to show";
    }
}

TEST(CatalogueImages, StickersAreInkOnWhiteWithSmoothEdges)
{
    for (const Item* item : ItemsOf(Kind::sticker)) {
        SCOPED_TRACE(item->fileName);
        const Decoded d(FileOf(*item));
        ASSERT_TRUE(d.Ok());
        int ink = 0;
        int edge = 0;
        for (int y = 0; y < d.Height(); ++y) {
            for (int x = 0; x < d.Width(); ++x) {
                const Rgb p = d.At(x, y);
                ASSERT_TRUE(p.red == p.green && p.green == p.blue) << "colour would survive the tint at " << x << "," << y;
                if (OnBorder(d, x, y)) {
                    EXPECT_EQ(p.red, 255) << "the design touches the edge at " << x << "," << y;
                }
                ink += p.IsBlack();
                edge += p.red > 0 && p.red < 255;
            }
        }
        // Exact black takes the colour; the grey edge pixels are what anti-aliasing leaves.
        EXPECT_GT(ink, d.Width() * d.Height() / 20);
        EXPECT_GT(edge, 0);
    }
}

TEST(CatalogueImages, FuelFlapsSitOnABackgroundTheMultiplyRuleLeavesAlone)
{
    for (const Item* item : ItemsOf(Kind::fuelFlap)) {
        SCOPED_TRACE(item->fileName);
        const Decoded d(FileOf(*item));
        ASSERT_TRUE(d.Ok());
        int covering = 0;
        for (int y = 0; y < d.Height(); ++y) {
            for (int x = 0; x < d.Width(); ++x) {
                const Rgb p = d.At(x, y);
                if (OnBorder(d, x, y)) {
                    EXPECT_GE(p.Darkest(), 253) << "background would show at " << x << "," << y;
                }
                covering += p.Darkest() <= 252;
            }
        }
        EXPECT_GT(covering, d.Width() * d.Height() / 3);
        EXPECT_LE(d.At(d.Width() / 2, d.Height() / 2).Darkest(), 252) << "the cover's middle would be see-through";
    }
}

TEST(CatalogueImages, AntennasStandOnTheirBaseOnceOnTheCar)
{
    for (const Item* item : ItemsOf(Kind::antenna)) {
        SCOPED_TRACE(item->fileName);
        const Decoded d(FileOf(*item));
        ASSERT_TRUE(d.Ok());
        int widestScanline = -1;
        int widest = 0;
        for (int y = 0; y < d.Height(); ++y) {
            int covering = 0;
            for (int x = 0; x < d.Width(); ++x) {
                const Rgb p = d.At(x, y);
                if (OnBorder(d, x, y)) {
                    EXPECT_GE(p.Darkest(), 151) << "background would show at " << x << "," << y;
                }
                covering += p.Darkest() <= 150;
            }
            if (covering > widest) {
                widest = covering;
                widestScanline = y;
            }
        }
        ASSERT_GT(widest, 0);
        // The base is the widest part; it must be in the rows that land lowest on the car.
        EXPECT_GE(widestScanline, d.Height() * 3 / 4);
    }
}

TEST(UpsideDownEncoding, TheUprightBottomRowIsTheOneAViewerSeesOnTop)
{
    // A 4 x 2 design, red on its upper row and blue on its lower row.
    const auto design = [](double, double y) -> catalogue::Sample {
        return {y < 1 ? catalogue::Colour{255, 0, 0} : catalogue::Colour{0, 0, 255}};
    };
    const auto bytes = catalogue::EncodeUpsideDownBmp(catalogue::Rasterise(4, 2, design));
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(FIF_BMP, memory, 0);
    ASSERT_NE(bitmap, nullptr);
    // Scanline 1 is the row a viewer shows on top: the design's lower row,
    // which the placement rule then puts at the bottom of the drawn box.
    const BYTE* top = FreeImage_GetScanLine(bitmap, 1);
    const BYTE* bottom = FreeImage_GetScanLine(bitmap, 0);
    EXPECT_EQ(top[FI_RGBA_BLUE], 255);
    EXPECT_EQ(top[FI_RGBA_RED], 0);
    EXPECT_EQ(bottom[FI_RGBA_RED], 255);
    EXPECT_EQ(bottom[FI_RGBA_BLUE], 0);
    FreeImage_Unload(bitmap);
    FreeImage_CloseMemory(memory);
}

TEST(RimRasterising, PartlyOpenPixelsStayOutOfTheBlackThatMeansOpening)
{
    // Opening on the left half of a pixel column: the mixed pixels must not
    // round to something near black that is not exactly black.
    const auto design = [](double x, double) -> catalogue::Sample {
        if (x < 1.6)
            return {{}, true};
        return {{40, 40, 40}};
    };
    const auto picture = catalogue::Rasterise(3, 1, design, 8);
    EXPECT_EQ(picture.rgb[0], 0);                 // fully open
    EXPECT_GE(picture.rgb[3], 8);                 // partly open: dark, never black
    EXPECT_EQ(picture.rgb[6], 40);                // solid
}

}  // namespace
}  // namespace korvane
