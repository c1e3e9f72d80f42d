// What the programs print: the detector's steps and a failed save's line on
// standard output, running out of memory on standard error and status 1.
#include "app/console_reports.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ConsoleReports, PrintTheLinesKorvaneAlwaysPrinted)
{
    ConsoleReports reports;
    EdgeProgress step;
    step.step = EdgeProgress::Step::smoothing;
    step.maskWidth = 7;
    testing::internal::CaptureStdout();
    reports.DetectorStep(step);
    for (const WriteFailure failure : {WriteFailure::none, WriteFailure::cannotCreate, WriteFailure::cannotWrite,
                                       WriteFailure::cannotClose, WriteFailure::cannotRename})
        reports.SaveFailed(failure);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Smoothing with a Gaussian (width = 7) ...\n"
                                                          "sauvegarde impossible\n"
                                                          "ecriture impossible\n"
                                                          "fermeture impossible\n"
                                                          "sauvegarde impossible\n");
}

TEST(ConsoleReportsDeathTest, RunningOutOfMemoryEndsTheProgram)
{
    ConsoleReports reports;
    EXPECT_EXIT(reports.DetectorOutOfMemory(OutOfStorage()), testing::ExitedWithCode(1), "^Out of storage: F2D\\.\n$");
}

}  // namespace
}  // namespace korvane
