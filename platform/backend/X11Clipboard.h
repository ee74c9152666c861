// The desktop clipboard's text read from the X server in every text form another program offers.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace ui {

// The text another program holds on the CLIPBOARD selection, asked for as UTF8_STRING, then
// "text/plain;charset=utf-8", then STRING (Latin-1, given back as UTF-8), the first form the
// owner gives; large texts come in pieces (INCR) and are joined. Empty when the owner offers
// none of them. No value when the display is no X display, nobody owns the clipboard, or the
// program owns it itself through `own` (one of its windows): SDL reads those cases.
std::optional<std::string> X11ClipboardText(SDL_Window* own);

// The text of an X STRING selection, Latin-1, as UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);

}  // namespace ui
