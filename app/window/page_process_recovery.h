// A pane whose page process ended (it crashed, or the system ended it for
// memory) shows a blank page that takes no click, and korvane could then
// be left only by Ctrl+Q: the pane loads its page again in a new process.
#pragma once

#include <chrono>
#include <deque>

class wxWebView;

void ReloadWhenPageProcessEnds(wxWebView& browser);

// At most three reloads a minute, so that a page that ends its process as
// it loads does not reload without end: true, and `now` kept among the
// reloads, when one more may run.
bool MayReloadAgain(std::deque<std::chrono::steady_clock::time_point>& reloads,
                    std::chrono::steady_clock::time_point now);
