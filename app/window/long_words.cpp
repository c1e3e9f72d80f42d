/*
 * Holds each word back until it ends or grows too wide, then passes it on.
 */
#include "app/window/long_words.h"

wxString WithLongWordsCut(const wxString& text, int width, const std::function<int(const wxString&)>& widthOf)
{
    wxString result;
    wxString word;
    for (const wxUniChar c : text) {
        if (c == ' ' || c == '\n') {
            result += word + c;
            word.clear();
            continue;
        }
        // An empty word takes any character, so a very small width gives one character a line, not
        // blank lines.
        if (!word.empty() && widthOf(word + c) > width) {
            result += word + '\n';
            word.clear();
        }
        word += c;
    }
    return result + word;
}
