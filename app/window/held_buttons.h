// Holding a strip's arrow button repeats it, as a key held down does: a
// script every pane page gets, which sends the button's command again while
// the button stays pressed. The pages themselves carry no script.
#pragma once

// The script, run once each page of a pane is loaded.
const char* HeldArrowButtonScript();
