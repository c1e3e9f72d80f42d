// What the editor tells the program besides the desktop: the edge
// detector's steps, the line of a save that failed, and the detector running
// out of memory. The program decides what reaches its standard streams and
// whether to go on; the editor itself prints nothing and never exits.
#pragma once

#include "detect/edge_progress.h"
#include "picture_io/file_replace.h"

namespace korvane {

class RunReports {
public:
    virtual ~RunReports() = default;

    virtual void DetectorStep(const EdgeProgress& step) = 0;
    virtual void SaveFailed(WriteFailure failure) = 0;
    // When this returns, the detection counts as one that found nothing.
    virtual void DetectorOutOfMemory(const OutOfStorage& failure) = 0;
};

// Reports that go nowhere, for tests and tools that want none.
RunReports& NoReports();

}  // namespace korvane
