// The panes' browser keeps the site's answers, its cookies and its storage
// in memory only, never on disk, so nothing of a run is kept for the next.
#pragma once

// Before the first pane is made.
void KeepBrowserDataOffDisk();
