// The save chooser's types: a name with one of the three endings keeps it,
// any other takes the chosen type's.
#include "app/window/save_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

TEST(SaveTypes, ANameWithoutATypeTakesTheChosenOne)
{
    const struct {
        const char* path;
        int filterIndex;
        const char* expected;
    } cases[] = {
        {"/photos/car", 0, "/photos/car.bmp"},
        {"/photos/car", 1, "/photos/car.png"},
        {"/photos/car", 2, "/photos/car.jpg"},
        {"/photos/car", 3, "/photos/car"},  // every file: the name's own rule
        {"/photos/car.PNG", 0, "/photos/car.PNG"},
        {"/photos/car.jpeg", 1, "/photos/car.jpeg"},
        {"/photos/car.bmp", 2, "/photos/car.bmp"},
        {"/photos/car.v2", 1, "/photos/car.v2.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.filterIndex));
        EXPECT_EQ(WithChosenType(c.path, c.filterIndex), c.expected);
    }
}

// The chooser asks before replacing the name as typed; an ending added to
// it may name another file, which must not be replaced without asking.
TEST(SaveTypes, AnEndingThatNamesAnExistingFileAsksFirst)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("korvane-save-types-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "car.bmp") << "an earlier picture";
    std::ofstream(folder / "old.png") << "an earlier picture";
    const std::string car = (folder / "car").string(), old = (folder / "old.png").string();
    const struct {
        std::string typed;
        int filterIndex;
        bool answer;
        std::optional<std::string> expected;
        bool asked;
    } cases[] = {
        {car, 0, false, std::nullopt, true},       // car.bmp exists: asked, kept
        {car, 0, true, car + ".bmp", true},        // asked, replaced
        {car, 1, false, car + ".png", false},      // car.png is new
        {old, 1, false, old, false},               // typed whole: the chooser asked
        {car, 3, false, car, false},               // every file: the name's own rule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " " + std::to_string(c.filterIndex));
        std::vector<std::string> asked;
        const std::optional<std::string> chosen = SavePathOfChoice(c.typed, c.filterIndex, [&](const std::string& file) {
            asked.push_back(file);
            return c.answer;
        });
        EXPECT_EQ(chosen, c.expected);
        EXPECT_EQ(asked.size(), c.asked ? 1u : 0u);
        if (c.asked && !asked.empty()) {
            EXPECT_EQ(asked[0], car + ".bmp");
        }
    }
    fs::remove_all(folder);
}

}  // namespace
