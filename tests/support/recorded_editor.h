// An editor on a fresh state, as the app tests drive it: a recording
// desktop, the catalogue files in a private folder of its own, and a site
// that no request reaches (downloads go through the desktop's fetch).
#pragma once

#include "app/editor.h"
#include "app/private_folder.h"
#include "picture_io/bmp_writer.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::test {

struct RecordedEditor {
    PrivateFolder folder;
    EditState state;
    RecordingDesktop desktop;
    Editor editor{state, desktop, "http://site.test/", CatalogueFilesIn(folder)};

    // Saves `car` in the folder as car.bmp and opens it through the open
    // command, as a person choosing it would.
    void OpenCar(const fixtures::SyntheticPicture& car)
    {
        const std::string path = folder.FileNamed("car.bmp");
        EXPECT_TRUE(WriteBmpFile(car.pixels.data(), path, car.width, car.height));
        desktop.openAnswers.push_back(path);
        editor.HandleAppCommand("open");
    }
};

}  // namespace korvane::test
