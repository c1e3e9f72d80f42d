// What a failed save tells the person, around the picture writer.
#pragma once

#include "core/notices.h"
#include "picture_io/file_replace.h"

#include <string>

namespace korvane {

// The "Sauvegarde impossible" notice for a failed save of `name`, giving
// the reason the system reported.
Notice SaveFailureNotice(const WriteResult& result, const std::string& name, int languageCode);

}  // namespace korvane
