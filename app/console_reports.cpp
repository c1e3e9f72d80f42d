#include "app/console_reports.h"

#include <cstdio>
#include <cstdlib>

namespace korvane {

const char* SaveFailureLine(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::none: break;
    case WriteFailure::cannotCreate:
    case WriteFailure::cannotRename: return "sauvegarde impossible\n";
    case WriteFailure::cannotWrite: return "ecriture impossible\n";
    case WriteFailure::cannotClose: return "fermeture impossible\n";
    }
    return "";
}

void ConsoleReports::DetectorStep(const EdgeProgress& step)
{
    std::fputs(ProgressLine(step).c_str(), stdout);
}

void ConsoleReports::SaveFailed(WriteFailure failure)
{
    std::fputs(SaveFailureLine(failure), stdout);
}

void ConsoleReports::DetectorOutOfMemory(const OutOfStorage& failure)
{
    std::fputs(failure.Line().c_str(), stderr);
    std::exit(1);
}

}  // namespace korvane
