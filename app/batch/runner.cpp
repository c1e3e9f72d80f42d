#include "app/batch/runner.h"

#include "app/batch/state_event.h"

namespace korvane {

void RunStep(Editor& editor, ScriptedDesktop& desktop, EventSink& events, const Step& step)
{
    switch (step.kind) {
    case StepKind::open:
        desktop.AnswerOpen(step.path);
        editor.HandleAppCommand(step.command);
        break;
    case StepKind::save:
        desktop.AnswerSave(step.path);
        editor.HandleAppCommand(step.command);
        break;
    case StepKind::rimSize:
        desktop.AnswerRimSize(step.rimSize);
        editor.HandleAppCommand(step.command);
        break;
    case StepKind::drag:
        // The pointer reaches the press point first, as a hand would.
        editor.OnMouseMove(step.from);
        editor.OnLeftButtonDown(step.from);
        editor.OnLeftButtonUp(step.to);
        break;
    case StepKind::state:
        events.Write(StateEvent(editor.State(), desktop));
        break;
    case StepKind::command:
        editor.HandleAppCommand(step.command);
        break;
    }
    // An answer the step's command never asked for must not answer a later one.
    desktop.ForgetAnswers();
}

}  // namespace korvane
