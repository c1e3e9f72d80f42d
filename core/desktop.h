// The narrow seam between korvane's logic and whatever shows it: the real
// window implements it, tests implement it with a recording fake and the
// headless runner implements it from a script. Nothing here knows a toolkit.
#pragma once

#include "core/geometry.h"
#include "core/notices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

enum class Pane { side, command, left, right };

// Navigation flags of the side pane: no history, never read or write a cache.
constexpr int navNoHistory = 2;
constexpr int navNoReadFromCache = 4;
constexpr int navNoWriteToCache = 8;
constexpr int sidePaneFlags = navNoHistory | navNoReadFromCache | navNoWriteToCache;

// The answer of the rim-size dialog: the entry picked in the list (-1 for
// none) and what is in its edit field, or a cancellation.
struct RimSizeAnswer {
    bool cancelled = false;
    int selectedIndex = -1;
    std::string editText;
};

enum class RimSizeVariant { french, english };

enum class CanvasCursor { arrow, cross, move, resize };

enum class DownloadOutcome { fetched, failed, cancelled };

// A picture to show on the canvas: 24-bit blue-green-red rows, bottom row
// first, stretched onto `where` (client pixels).
struct CanvasPicture {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    Rect where;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Panes.
    virtual void Navigate(Pane pane, const std::string& address, int flags) = 0;
    virtual std::string LocationUrl(Pane pane) const = 0;

    // Geometry of the screen and of the dialog's client area.
    virtual Size ScreenSize() const = 0;
    virtual Size ClientSize() const = 0;

    // Canvas: fill background rectangles with the canvas colour, show a picture.
    virtual void PaintBackground(const Rect& first, const Rect& second) = 0;
    virtual void ShowPicture(const CanvasPicture& picture) = 0;
    virtual void SetCanvasCursor(CanvasCursor cursor) = 0;

    // Questions: a full path, or nothing when the person cancelled.
    virtual std::optional<std::string> AskOpenPath() = 0;
    // `suggestedPath` is the name the question starts with: a full path
    // where the last picture was written or else beside the photo, or a
    // name alone while there is neither.
    virtual std::optional<std::string> AskSavePath(const std::string& suggestedPath) = 0;
    // `currentIndex` is the entry the question opens on: the size already
    // confirmed, when there is one.
    virtual RimSizeAnswer AskRimSize(RimSizeVariant variant, std::optional<int> currentIndex) = 0;
    virtual bool AskYesNo(const Notice& question) = 0;

    // A modal notice with an OK button, and a button for its offer when it
    // has one; true only when the person took the offer.
    virtual bool ShowNotice(const Notice& notice) = 0;
    // A notice that only says what was done (where a picture was saved): the
    // window shows it; the runner does not, its script already knows.
    virtual void ShowConfirmation(const Notice& notice) = 0;

    // Fetch one address into one file. Only `fetched` means the file now
    // holds it; `cancelled` is the person's own choice, not a failure.
    virtual DownloadOutcome Download(const std::string& address, const std::string& file) = 0;

    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// Shows the wait cursor for the life of the object, on every path out.
class WaitCursor {
public:
    explicit WaitCursor(Desktop& desktop) : desktop_(desktop) { desktop_.BeginWaitCursor(); }
    ~WaitCursor() { desktop_.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Desktop& desktop_;
};

}  // namespace korvane
