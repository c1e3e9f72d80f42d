// A catalogue download that arrives but is no picture korvane will draw (a
// page of the site's error, a header claiming 30000 x 30000 pixels) is
// refused like a failed download: the notice, and no layer switched on.
#include "tests/picture_io/sample_photos.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/recorded_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvane {
namespace {

struct Answer {
    const char* command;
    std::vector<uint8_t> body;
};

std::vector<uint8_t> PixelOffsetPastTheEnd(std::vector<uint8_t> bmp)
{
    samples::Put32(bmp, 10, static_cast<uint32_t>(bmp.size()));
    return bmp;
}

TEST(CatalogueDownload, AFileThatIsNoPictureIsRefusedWithTheDownloadNotice)
{
    const Answer answers[] = {
        {"jante1.bmpx", samples::BmpHeaderClaiming(30000, 30000)},
        {"stick_flamme.bmpx", {'<', 'h', 't', 'm', 'l', '>'}},
        {"trape_ronde.bmpx", samples::BmpHeaderClaiming(100000, 16)},
        {"anten_courte.bmpx", {'G', 'I', 'F', '8', '9', 'a'}},
        // Cut off after the header with an honest length, or rows said to
        // start past the end: drawn as black blocks before.
        {"stick_flamme.bmpx", samples::BmpOfDepth(120, 40, 24, 0)},
        {"jante1.bmpx", samples::BmpOfDepth(64, 64, 8, 64 * 30)},
        {"trape_ronde.bmpx", PixelOffsetPastTheEnd(samples::BmpOfDepth(40, 40, 24))},
        {"anten_courte.bmpx", samples::BmpOfDepth(16, 90, 32, 16 * 4 * 89)},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.command);
        test::RecordedEditor work;
        work.desktop.fetch = [&](const std::string&, const std::string& file) {
            return test::WriteFileBytes(file, answer.body);
        };
        work.editor.HandleAppCommand(answer.command);
        const EditState& state = work.state;
        EXPECT_EQ(state.rimsOn + state.stickerOn + state.flapOn + state.antennaOn, 0);
        EXPECT_EQ(state.activeLayer, layerNone);
        ASSERT_EQ(work.desktop.notices.size(), 1u);
        EXPECT_EQ(work.desktop.notices[0].caption, "Téléchargement impossible");
    }
}

TEST(CatalogueDownload, ALayerAlreadyOnKeepsItsPictureWhenTheNextIsNone)
{
    test::RecordedEditor work;
    const std::string stickerFile = work.folder.FileNamed("sticker.bmp");
    const std::vector<uint8_t> good = test::EncodeTrueColourBmp(test::RgbPicture(8, 4, {0, 0, 0}));
    std::vector<uint8_t> next = good;
    work.desktop.fetch = [&](const std::string&, const std::string& file) { return test::WriteFileBytes(file, next); };
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    ASSERT_EQ(work.state.stickerOn, 1);

    next = {'<', 'h', 't', 'm', 'l', '>'};
    work.editor.HandleAppCommand("stick_autre.bmpx");
    ASSERT_EQ(work.desktop.notices.size(), 1u);
    EXPECT_EQ(test::ReadFileBytes(stickerFile), good);
    EXPECT_FALSE(std::filesystem::exists(stickerFile + ".previous"));
}

// The download goes to a file of its own and replaces the layer's file only
// once it decodes. Whatever fails on the way (the download, the picture, a
// full disk where a copy aside once was made), the layer's file is the one
// it was; the fetched file never stays behind.
TEST(CatalogueDownload, OnlyAPictureThatDecodesReplacesTheLayersFile)
{
    struct Case {
        const char* name;
        bool downloaded;
        std::vector<uint8_t> body;
    };
    const std::vector<uint8_t> good = test::EncodeTrueColourBmp(test::RgbPicture(8, 4, {0, 0, 0}));
    const std::vector<uint8_t> better = test::EncodeTrueColourBmp(test::RgbPicture(6, 6, {9, 9, 9}));
    const Case cases[] = {
        {"download failed half way", false, {'B', 'M'}},
        {"no picture", true, {'<', 'h', 't', 'm', 'l', '>'}},
        {"a picture", true, better},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordedEditor work;
        const std::string stickerFile = work.folder.FileNamed("sticker.bmp");
        ASSERT_TRUE(test::WriteFileBytes(stickerFile, good));
        // Nothing can be copied aside any more, as on a full disk.
        std::filesystem::create_directory(stickerFile + ".previous");
        std::string fetchedInto;
        work.desktop.fetch = [&](const std::string&, const std::string& file) {
            fetchedInto = file;
            test::WriteFileBytes(file, c.body);
            return c.downloaded;
        };
        work.editor.HandleAppCommand("stick_flamme.bmpx");

        EXPECT_NE(fetchedInto, stickerFile);
        EXPECT_EQ(std::filesystem::path(fetchedInto).filename(), "sticker.bmp");
        EXPECT_FALSE(std::filesystem::exists(fetchedInto));
        EXPECT_EQ(test::ReadFileBytes(stickerFile), c.body == better ? better : good);
        EXPECT_EQ(work.state.stickerOn, c.body == better ? 1 : 0);
    }
}

}  // namespace
}  // namespace korvane
