// The save chooser's types: a name with one of the three endings keeps it,
// any other takes the chosen type's.
#include "app/window/save_types.h"

#include <gtest/gtest.h>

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

}  // namespace
