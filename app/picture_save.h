// What a save tells the person and the program's standard output, around
// the picture writer.
#pragma once

#include "core/notices.h"
#include "picture_io/file_replace.h"

#include <string>

namespace korvane {

// The "Sauvegarde impossible" notice for a failed save of `name`, giving
// the reason the system reported.
Notice SaveFailureNotice(const WriteResult& result, const std::string& name, int languageCode);

// The line korvane has always printed on standard output for a failed save
// ("sauvegarde impossible", "ecriture impossible", "fermeture impossible").
void PrintSaveFailure(WriteFailure failure);

}  // namespace korvane
