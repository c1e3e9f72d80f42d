// A load attempt on the edit state: a refused file changes nothing, a new
// photo replaces the buffers and switches the layers off.
#include "app/photo_install.h"
#include "core/notices.h"
#include "picture_io/photo_decoder.h"

#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;

class PhotoInstall : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = testfiles::FreshFolder("photo_install_test");
        first_ = Write("first.bmp", samples::Bmp24(samples::PatternPixels(1200, 800), 1200, 800));
        second_ = Write("second.ppm", samples::Ppm(samples::PatternPixels(640, 480), 640, 480));
    }

    std::string Write(const std::string& name, const samples::Bytes& bytes)
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path.string();
    }

    // A state in the middle of some work: every layer on, a later screen.
    static void StartSomeWork(EditState& state)
    {
        state.uiState = uiComposite;
        state.activeLayer = layerRims;
        state.stickerOn = state.flapOn = state.antennaOn = state.rimsOn = state.loweringOn = 1;
        state.stickerAdjusted = state.stickerMirrored = 1;
        state.flapAdjusted = state.antennaMirrored = 1;
        state.stickerColour = colourRed;
        state.languageCode = languageEnglish;
        state.wheelCirclesExist = true;
        state.wheelX = {100, 700};
        state.markedPixels = state.sourcePixels;
        state.circlesConfirmed = true;
        state.compareShown = 1;
    }

    fs::path folder_;
    std::string first_;
    std::string second_;
};

TEST_F(PhotoInstall, AcceptedPhotoBecomesTheWorkingPicture)
{
    EditState state;
    ASSERT_EQ(LoadPhotoFile(state, first_), PhotoRefusal::none);
    EXPECT_EQ(state.uiState, uiPhotoShown);
    EXPECT_EQ(state.imageWidth, 1000);
    EXPECT_EQ(state.imageHeight, 666);
    EXPECT_EQ(state.sourcePixels.size(), 1000u * 666 * 3);
    EXPECT_EQ(state.compositePixels.size(), 1000u * 666 * 3);
    EXPECT_TRUE(state.markedPixels.empty());
    EXPECT_EQ(state.buffersAllocated, 1);
}

TEST_F(PhotoInstall, RefusedFileChangesNothing)
{
    const std::string refused[] = {Write("grey.jpg", samples::GreyJpeg(800, 600)), (folder_ / "missing.bmp").string(),
                                   (folder_ / "car.gif").string()};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EditState state;
        ASSERT_EQ(LoadPhotoFile(state, first_), PhotoRefusal::none);
        const std::vector<uint8_t> photo = state.sourcePixels;
        StartSomeWork(state);
        const EditState before = state;

        EXPECT_NE(LoadPhotoFile(state, path), PhotoRefusal::none);
        EXPECT_EQ(state.uiState, uiComposite);
        EXPECT_EQ(state.activeLayer, layerRims);
        EXPECT_EQ(state.stickerOn + state.flapOn + state.antennaOn + state.rimsOn + state.loweringOn, 5);
        EXPECT_TRUE(state == before);
    }
}

TEST_F(PhotoInstall, NewPhotoReplacesTheBuffersAndKeepsTheUnlistedFields)
{
    EditState state;
    ASSERT_EQ(LoadPhotoFile(state, first_), PhotoRefusal::none);
    StartSomeWork(state);

    ASSERT_EQ(LoadPhotoFile(state, second_), PhotoRefusal::none);
    EXPECT_EQ(state.uiState, uiPhotoShown);
    EXPECT_EQ(state.activeLayer, layerNone);
    EXPECT_EQ(state.stickerOn + state.flapOn + state.antennaOn + state.rimsOn + state.loweringOn, 0);
    EXPECT_EQ(state.stickerAdjusted + state.stickerMirrored, 0);
    // A comparison or a confirmation belongs to the photo before.
    EXPECT_EQ(state.compareShown, 0);
    EXPECT_FALSE(state.circlesConfirmed);
    EXPECT_EQ(state.imageWidth, 640);
    EXPECT_EQ(state.imageHeight, 480);
    EXPECT_TRUE(state.sourcePixels == samples::PatternPixels(640, 480));
    EXPECT_EQ(state.compositePixels.size(), state.sourcePixels.size());
    EXPECT_TRUE(state.markedPixels.empty());
    // Not part of a load: they keep their values.
    EXPECT_EQ(state.flapAdjusted, 1);
    EXPECT_EQ(state.antennaMirrored, 1);
    EXPECT_EQ(state.stickerColour, colourRed);
    EXPECT_EQ(state.languageCode, languageEnglish);
    EXPECT_TRUE(state.wheelCirclesExist);
    EXPECT_EQ(state.wheelX[1], 700);
}

// A file refused for its size is named by its size (rounded up, so that
// one just over 256 MB does not read as 256); only a picture refused for
// its pixel count speaks of pixels.
TEST_F(PhotoInstall, ARefusalNamesTheLimitThatWasPassed)
{
    const std::string huge = Write("huge.jpg", {0xFF, 0xD8});
    fs::resize_file(huge, uint64_t{300} << 20);
    const std::string justOver = Write("over.bmp", {'B', 'M'});
    fs::resize_file(justOver, (uint64_t{256} << 20) + 1);
    struct Case {
        PhotoRefusal refusal;
        int languageCode;
        std::string path;
        const char* says;
        const char* saysNot;
    };
    const Case cases[] = {
        {PhotoRefusal::fileTooLarge, languageFrench, huge, "Le fichier fait 300 Mo : une photo peut faire au plus 256 Mo",
         "pixels"},
        {PhotoRefusal::fileTooLarge, languageEnglish, huge, "The file takes 300 MB: a photo may take at most 256 MB",
         "pixels"},
        {PhotoRefusal::fileTooLarge, languageFrench, justOver, "fait 257 Mo", "pixels"},
        {PhotoRefusal::tooLarge, languageFrench, first_, "67 millions de pixels", "Mo"},
        {PhotoRefusal::tooLargeSequentialJpeg, languageFrench, first_, "au plus 268 millions de pixels", "Mo"},
        {PhotoRefusal::tooLargeSequentialJpeg, languageEnglish, first_, "at most 268 million pixels", "MB"},
        // Not under 500 x 200 itself: the notice says what the fit would make of it.
        {PhotoRefusal::fitsTooSmall, languageFrench, first_, "ramenée à 1000 pixels sur son grand côté", "trop petite"},
        {PhotoRefusal::fitsTooSmall, languageEnglish, first_, "brought down to 1000 pixels", "too small"},
    };
    for (const Case& c : cases) {
        const Notice notice = RefusalNotice(c.refusal, c.languageCode, c.path);
        SCOPED_TRACE(notice.text);
        EXPECT_NE(notice.text.find(c.says), std::string::npos);
        EXPECT_EQ(notice.text.find(c.saysNot), std::string::npos);
    }
    EXPECT_EQ(LoadPhotoFile(huge).refusal, PhotoRefusal::fileTooLarge);
}

// A photo under another format's name, or a picture of a format we do not
// open under a photo's name, is refused for what it holds, not as damaged.
TEST_F(PhotoInstall, AFileUnderAnotherFormatsNameIsRefusedNamingWhatItHolds)
{
    struct Case {
        std::string name;
        samples::Bytes bytes;
        PhotoRefusal refusal;
        int languageCode;
        const char* says;
    };
    const Case cases[] = {
        {"png-inside.jpg", samples::PatternPng(600, 300), PhotoRefusal::namedAsAnotherFormat, languageEnglish,
         "This file holds a photo in the PNG format, but its name does not say so"},
        {"jpeg-inside.png", samples::Jpeg(samples::PatternPixels(600, 300), 600, 300),
         PhotoRefusal::namedAsAnotherFormat, languageFrench, "Ce fichier contient une photo au format JPEG, mais"},
        {"webp-inside.jpg", samples::OtherFormatStart("WebP"), PhotoRefusal::namedAsAnotherFormat, languageEnglish,
         "This file holds a photo in the WebP format, but its name does not say so"},
        {"gif-inside.jpg", samples::OtherFormatStart("GIF"), PhotoRefusal::unsupportedFormatInside, languageEnglish,
         "This file holds a picture in the GIF format, whatever its name says"},
        {"heic-inside.jpg", samples::OtherFormatStart("HEIC"), PhotoRefusal::namedAsAnotherFormat, languageFrench,
         "Ce fichier contient une photo au format HEIC, mais son nom ne l'indique pas"},
        // The endings it lists include the one to give it.
        {"heic-inside.png", samples::OtherFormatStart("HEIC"), PhotoRefusal::namedAsAnotherFormat, languageEnglish,
         ".heic, .jpg"},
        // The still-image brand first, AVIF among the compatible ones, as some encoders write it.
        {"avif-inside.jpg",
         {0, 0, 0, 0x1c, 'f', 't', 'y', 'p', 'm', 'i', 'f', '1', 0, 0, 0, 0, 'm', 'i', 'f', '1', 'a', 'v', 'i', 'f',
          'm', 'i', 'a', 'f', 0, 0, 0, 0},
         PhotoRefusal::namedAsAnotherFormat, languageEnglish, "holds a photo in the AVIF format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditState state;
        StartSomeWork(state);
        const std::string path = Write(c.name, c.bytes);
        ASSERT_EQ(LoadPhotoFile(state, path), c.refusal);
        EXPECT_EQ(state.uiState, uiComposite);
        const Notice notice = RefusalNotice(c.refusal, c.languageCode, path);
        EXPECT_NE(notice.text.find(c.says), std::string::npos) << notice.text;
    }
}

// A name that is no photo's (a web browser's .jfif, none at all) is refused
// before the file is read; the notice still says when a photo is inside,
// without waiting on what is no regular file.
TEST_F(PhotoInstall, APhotoUnderANameOfNoPhotoFormatIsNamedInTheNotice)
{
    const samples::Bytes jpeg = samples::Jpeg(samples::PatternPixels(600, 300), 600, 300);
    const std::string pipe = (folder_ / "pipe.gif").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {Write("car.jfif", jpeg), "This file holds a photo in the JPEG format, but its name does not say so"},
        {Write("car", jpeg), "This file holds a photo in the JPEG format, but its name does not say so"},
        {Write("IMG_0001", samples::OtherFormatStart("HEIC")),
         "This file holds a photo in the HEIC format, but its name does not say so"},
        {Write("photo", samples::OtherFormatStart("WebP")),
         "This file holds a photo in the WebP format, but its name does not say so"},
        {Write("car.gif", samples::OtherFormatStart("GIF")), "This file format is not supported."},
        {Write("notes.txt", {'h', 'i'}), "This file format is not supported."},
        {pipe, "This file format is not supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(LoadPhotoFile(c.path).refusal, PhotoRefusal::unsupportedFormat);
        const Notice notice = RefusalNotice(PhotoRefusal::unsupportedFormat, languageEnglish, c.path);
        EXPECT_NE(notice.text.find(c.says), std::string::npos) << notice.text;
    }
}

// The notices that send the person to another file name every format
// that opens, in both languages, and its ending where they list endings.
TEST(PhotoFormatNotices, ListEveryFormatThatOpens)
{
    const std::pair<const char*, const char*> formats[] = {{"AVIF", ".avif"}, {"BMP", ".bmp"}, {"HEIC", ".heic"},
                                                           {"JPEG", ".jpg"},  {"PNG", ".png"}, {"PPM", ".ppm"},
                                                           {"WebP", ".webp"}};
    for (const auto& [format, ending] : formats) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(PhotoFormatFromName(std::string("car") + ending).has_value());
        for (const int languageCode : {languageFrench, languageEnglish}) {
            for (const NoticeKind kind : {NoticeKind::openUnsupportedFormat, NoticeKind::openUnsupportedFormatInside})
                EXPECT_NE(MakeNotice(kind, languageCode, "GIF").text.find(format), std::string::npos);
            EXPECT_NE(MakeNotice(NoticeKind::openNamedAsAnotherFormat, languageCode, "GIF").text.find(ending),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace korvane
