// RunReports for tests: keeps what the editor reported.
#pragma once

#include "app/run_reports.h"

#include <string>
#include <vector>

namespace korvane::test {

class RecordingReports : public RunReports {
public:
    void DetectorStep(const EdgeProgress& step) override { steps += ProgressLine(step); }
    void SaveFailed(WriteFailure failure) override { saveFailures.push_back(failure); }
    void DetectorOutOfMemory(const OutOfStorage&) override { ++outOfMemory; }

    std::string steps;  // the lines the program would print
    std::vector<WriteFailure> saveFailures;
    int outOfMemory = 0;
};

}  // namespace korvane::test
