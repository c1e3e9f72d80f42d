/*
 * One stateless object that discards what it is told serves each caller; it is built on first use.
 */
#include "app/run_reports.h"

namespace korvane {
namespace {

class Silent : public RunReports {
public:
    void DetectorStep(const EdgeProgress&) override {}
    void SaveFailed(WriteFailure) override {}
    void DetectorOutOfMemory(const OutOfStorage&) override {}
};

}  // namespace

RunReports& NoReports()
{
    static Silent silent;
    return silent;
}

}  // namespace korvane
