// The reports as korvane's programs have always written them: the detector's
// steps and a failed save's line on standard output, running out of memory
// on standard error and the end of the program with status 1. The window
// and the runner both choose these.
#pragma once

#include "app/run_reports.h"

namespace korvane {

class ConsoleReports : public RunReports {
public:
    void DetectorStep(const EdgeProgress& step) override;
    void SaveFailed(WriteFailure failure) override;
    void DetectorOutOfMemory(const OutOfStorage& failure) override;
};

// The line a failed save prints ("sauvegarde impossible", "ecriture
// impossible", "fermeture impossible"); empty for none.
const char* SaveFailureLine(WriteFailure failure);

}  // namespace korvane
