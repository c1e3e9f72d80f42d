// Plays a script's steps against the editor, answering its questions from
// the script.
#pragma once

#include "app/batch/event_sink.h"
#include "app/batch/scripted_desktop.h"
#include "app/batch/script.h"
#include "app/editor.h"

namespace korvane {

void RunStep(Editor& editor, ScriptedDesktop& desktop, EventSink& events, const Step& step);

}  // namespace korvane
