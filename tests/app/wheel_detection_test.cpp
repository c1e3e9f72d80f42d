// The "detect" command's choice of circles, through the editor: a finder
// pair that looks like two wheels is used as the finder gives it; one that
// does not is still shown, with a notice to check it.
#include "detect/wheel_finder.h"
#include "tests/support/recorded_editor.h"

#include <gtest/gtest.h>

#include <array>

namespace korvane {
namespace {

struct FinderPair {
    int count = 0;
    std::array<int, 2> x{}, y{}, radius{};
};

FinderPair RunFinder(const fixtures::SyntheticPicture& car)
{
    FinderPair pair;
    int halfWidth = 0;
    pair.count = FindWheels(car.pixels.data(), car.width, car.height, pair.x, pair.y, pair.radius, halfWidth, {});
    return pair;
}

struct Detection : test::RecordedEditor {
    explicit Detection(const fixtures::SyntheticPicture& car)
    {
        OpenCar(car);
        editor.HandleAppCommand("detect");
    }
};

void ExpectTheFindersCircles(const EditState& state, const FinderPair& finder)
{
    EXPECT_EQ(state.detectedBy, DetectedBy::finder);
    EXPECT_EQ(state.uiState, uiAdjustingWheels);
    EXPECT_EQ(state.wheelX, finder.x);
    EXPECT_EQ(state.wheelY, finder.y);
    EXPECT_EQ(state.wheelRadius, finder.radius);
}

TEST(WheelDetection, AFinderPairThatLooksLikeWheelsIsUsedAsItIs)
{
    const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({});
    const FinderPair finder = RunFinder(car);
    ASSERT_EQ(finder.count, 2);
    Detection detection(car);
    ExpectTheFindersCircles(detection.state, finder);
    EXPECT_EQ(detection.state.wheelCheck, WheelCheck::passed);
    EXPECT_TRUE(detection.desktop.notices.empty());
}

TEST(WheelDetection, AnImplausibleFinderPairIsShownWithANoticeToCheckIt)
{
    // Tyres nearly touching: the finder pairs them, no side view looks so,
    // and the Hough finder finds no pair that far apart.
    const fixtures::SyntheticPicture car =
        fixtures::MakeSyntheticCar({.leftAt = 0.42, .rightAt = 0.58, .tyreShare = 0.07});
    const FinderPair finder = RunFinder(car);
    ASSERT_EQ(finder.count, 2);
    Detection detection(car);
    ExpectTheFindersCircles(detection.state, finder);
    EXPECT_EQ(detection.state.wheelCheck, WheelCheck::failed);
    ASSERT_EQ(detection.desktop.notices.size(), 1u);
    EXPECT_EQ(detection.desktop.notices[0].kind, NoticeKind::checkTheWheels);
    EXPECT_EQ(detection.desktop.notices[0].caption, "Vérifiez les roues");
    EXPECT_NE(detection.state.markedPixels, detection.state.sourcePixels) << "the circles are drawn";
}

TEST(WheelDetection, NoPairGivesTheFailureNoticeAndNoCheck)
{
    Detection detection(fixtures::UniformPicture(1000, 666, {90, 120, 150}));
    EXPECT_EQ(detection.state.detectedBy, DetectedBy::none);
    EXPECT_EQ(detection.state.wheelCheck, WheelCheck::none);
    EXPECT_EQ(detection.state.uiState, uiDetectionFailed);
    ASSERT_EQ(detection.desktop.notices.size(), 1u);
    EXPECT_EQ(detection.desktop.notices[0].kind, NoticeKind::detectionFailed);
}

}  // namespace
}  // namespace korvane
