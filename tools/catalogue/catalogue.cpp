/*
 * Builds a fixed list of car accessories (rims, stickers, fuel flaps and antennas), each with a
 * kind, a bitmap name, a size and a design, and turns any of them into BMP bytes. Items() hands
 * out the shared list, FolderOf() gives the folder for an item's kind, and RenderItem() rasterises
 * the item's design at its own size and encodes the result. Nothing here writes a file.
 */
#include "tools/catalogue/catalogue.h"

#include "tools/catalogue/accessories.h"
#include "tools/catalogue/rims.h"
#include "tools/catalogue/stickers.h"

namespace korvane::catalogue {
namespace {

constexpr int rimSide = 256;
// The darkest paint a rim may have: exact black is kept for its openings.
constexpr int rimDarkest = 8;

// The same side serves as width, height and the argument to RimDesign, so the picture and the
// design drawn in it keep one scale when rimSide changes.
Item Rim(const char* name, const RimStyle& style) { return {Kind::rim, name, rimSide, rimSide, RimDesign(style, rimSide)}; }

// StickerDesign receives only the ink test, so the width and height given here reach the
// rasteriser through the item alone.
Item Sticker(const char* name, int width, int height, InkTest ink)
{
    return {Kind::sticker, name, width, height, StickerDesign(ink)};
}

std::vector<Item> BuildItems()
{
    // Several rims share these materials: changing brightSilver, for example, alters five of them.
    const Material silver{{198, 202, 208}, Finish::satin};
    const Material brightSilver{{214, 217, 222}, Finish::polished};
    const Material hyperSilver{{150, 155, 164}, Finish::satin};
    const Material gold{{200, 160, 74}, Finish::satin};
    const Material satinBlack{{40, 40, 46}, Finish::satin};
    const Material glossBlack{{26, 26, 30}, Finish::polished};
    const Material chrome{{215, 218, 224}, Finish::chrome};
    const Material bronze{{150, 108, 58}, Finish::satin};
    const Material gunmetal{{88, 92, 100}, Finish::satin};
    const Material white{{236, 236, 236}, Finish::painted};

    // The values are matched to the fields of RimStyle by position, so reordering those fields
    // means reordering every line here.
    RimStyle fiveSpoke{5, SpokeShape::straight, 0.12, 0.35, 0, 0.86, 0.28, silver, brightSilver};
    RimStyle multiSpoke{10, SpokeShape::straight, 0.05, 0.15, 0, 0.88, 0.26, hyperSilver, brightSilver};
    RimStyle mesh{10, SpokeShape::mesh, 0.026, 0.1, 0.55, 0.80, 0.27, gold, brightSilver};
    RimStyle deepDish{8, SpokeShape::straight, 0.06, 0.2, 0, 0.66, 0.26, silver, chrome};
    RimStyle black{5, SpokeShape::split, 0.085, 0.2, 0, 0.88, 0.28, satinBlack, glossBlack};
    RimStyle chromeSplit{6, SpokeShape::split, 0.075, 0.15, 0, 0.88, 0.27, chrome, chrome};
    RimStyle bronzeSix{6, SpokeShape::straight, 0.13, 0.45, 0, 0.86, 0.27, bronze, bronze};
    RimStyle turbine{14, SpokeShape::turbine, 0.055, 0.05, 0.9, 0.88, 0.28, gunmetal, brightSilver};
    RimStyle twisted{7, SpokeShape::turbine, 0.10, 0.4, 0.55, 0.87, 0.28, white, brightSilver};

    // Antenna designs use fixed pixel coordinates, so their sizes must match the drawing: the
    // whip's rod is centred on x = 30, the middle of its 60 pixel width.
    return {
        Rim("jante_cinq_branches.bmp", fiveSpoke),
        Rim("jante_multibranches.bmp", multiSpoke),
        Rim("jante_croisillons_or.bmp", mesh),
        Rim("jante_creuse.bmp", deepDish),
        Rim("jante_noire.bmp", black),
        Rim("jante_chrome.bmp", chromeSplit),
        Rim("jante_bronze.bmp", bronzeSix),
        Rim("jante_turbine.bmp", turbine),
        Rim("jante_blanche_vrillee.bmp", twisted),
        Sticker("flammes.bmp", 400, 140, FlamesInk),
        Sticker("damier.bmp", 400, 100, CheckerInk),
        Sticker("eclair.bmp", 400, 120, LightningInk),
        Sticker("bandes.bmp", 400, 80, StripesInk),
        Sticker("vitesse.bmp", 400, 120, SpeedInk),
        Sticker("tribal.bmp", 400, 140, TribalInk),
        Sticker("etoiles.bmp", 400, 120, StarsInk),
        Sticker("numero.bmp", 240, 240, NumberInk),
        {Kind::fuelFlap, "alu_course.bmp", 160, 160, RacingCapDesign()},
        {Kind::fuelFlap, "carbone.bmp", 160, 160, CarbonFlapDesign()},
        {Kind::fuelFlap, "chrome.bmp", 160, 160, ChromeCapDesign()},
        {Kind::fuelFlap, "rouge_anodise.bmp", 160, 160, AnodisedCapDesign()},
        {Kind::fuelFlap, "noir_mat.bmp", 160, 160, MatteFlapDesign()},
        {Kind::antenna, "aileron_requin.bmp", 200, 110, SharkFinDesign({24, 24, 28})},
        {Kind::antenna, "requin_rouge.bmp", 200, 110, SharkFinDesign({186, 24, 30})},
        {Kind::antenna, "fouet.bmp", 60, 240, WhipAntennaDesign()},
        {Kind::antenna, "courte.bmp", 80, 160, StubbyAntennaDesign()},
    };
}

}  // namespace

const std::vector<Item>& Items()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<Item> items = BuildItems();
    return items;
}

std::string FolderOf(Kind kind)
{
    switch (kind) {
    case Kind::rim:
        return "MiniSiteZBQ/images/";
    case Kind::sticker:
        return "MiniSiteZBQ/images/stickers/";
    case Kind::fuelFlap:
        return "MiniSiteZBQ/images/trappe/";
    case Kind::antenna:
        return "MiniSiteZBQ/images/antenne/";
    }
    // Reached only by a value outside the four kinds; with no default case, compilers can warn
    // when a new kind lacks a folder.
    return "";
}

std::vector<uint8_t> RenderItem(const Item& item)
{
    // Only rims need the floor of 8; the other kinds pass 0.
    const int darkest = item.kind == Kind::rim ? rimDarkest : 0;
    return EncodeUpsideDownBmp(Rasterise(item.width, item.height, item.design, darkest));
}

}  // namespace korvane::catalogue
