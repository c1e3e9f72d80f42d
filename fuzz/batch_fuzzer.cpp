// Any bytes as a korvane-batch script, parsed and played against the editor
// holding a photo whose wheels were detected and confirmed, through the
// runner's own desktop and its events. Paths are the one thing the script
// does not choose: every "open" is answered with one of the fixture photos
// and every "save" with a file in the private folder, so the fuzzer can
// neither read nor write elsewhere. Besides not crashing, the buffers must
// match the picture's size after every step, and the private folder must
// hold nothing but the fixtures, the downloads and the save.
#include "app/batch/runner.h"
#include "app/batch/state_event.h"
#include "app/site_root.h"
#include "fuzz/editor_fixture.h"

#include <cstdio>
#include <functional>
#include <sstream>

namespace {

using namespace korvane;

// Detection is the slowest step; a long script of them says nothing a short
// one does not, so only the first steps of a script are played.
constexpr size_t maxStepsPerInput = 24;

void ConfinePaths(Step& step, const EditorFixture& fixture)
{
    if (!step.path)
        return;
    if (step.kind == StepKind::open)
        step.path = fixture.answers.openPaths[std::hash<std::string>()(*step.path) % fixture.answers.openPaths.size()];
    if (step.kind == StepKind::save)
        step.path = fixture.answers.savePath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The stand-in site of the fixture, served from its folder: downloads
    // of the pictures it holds succeed, every other one fails.
    static const EditorFixture fixture("http://site.test/");
    static const std::string siteRoot = FileUrlFor(fixture.siteFolder);
    static std::FILE* const nowhere = std::fopen("/dev/null", "w");
    fixture.ForgetOutputs();

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Script script = ParseScript(in);
    EditState state = fixture.prepared;
    EventSink events(nowhere);
    ScriptedDesktop desktop(events, {1280, 1024});
    Editor editor(state, desktop, siteRoot, fixture.files);
    for (size_t i = 0; i < script.steps.size() && i < maxStepsPerInput; ++i) {
        ConfinePaths(script.steps[i], fixture);
        RunStep(editor, desktop, events, script.steps[i]);
        if (!BuffersMatch(state))
            FuzzFailure("a buffer does not match the picture's size");
    }
    events.Write(StateEvent(state, desktop));
    if (!fixture.UnexpectedFiles().empty())
        FuzzFailure("an unexpected file appeared in the private folder: " + *fixture.UnexpectedFiles().begin());
    return 0;
}
