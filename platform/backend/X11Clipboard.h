// The desktop clipboard's text read from the X server in every text form another program offers.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace ui {

// The text another program holds on the CLIPBOARD selection, asked for as UTF8_STRING, then
// "text/plain;charset=utf-8", then STRING (Latin-1, given back as UTF-8), the first form the
// owner gives; large texts come in pieces (INCR) and are joined. Empty when the owner offers
// none of them. No value when the display is no X display, nobody owns the clipboard, or the
// program owns it itself through `own` (one of its windows): SDL reads those cases.
// A text larger than the size bound, or not handed over whole within the time bound, is
// refused with an rtl::Exception that says which bound it passed.
std::optional<std::string> X11ClipboardText(SDL_Window* own);

// The bounds of one read of another program's text. The size bound lies well above the
// largest text the program's own grids put on the clipboard (a million rows of a few
// columns), so that a block copied from one of them and back always comes through.
struct TX11ReadBounds {
    std::size_t MaxBytes = std::size_t{256} << 20;
    std::chrono::milliseconds Total{30000};
};
// Sets the bounds of the reads that follow (tests make them small); gives the former ones.
TX11ReadBounds SetX11ReadBounds(const TX11ReadBounds& bounds);

// A selection's value in one form: the form's name and the bytes (without end NULs).
struct TX11SelectionValue {
    std::string Target;
    std::string Bytes;
};
// How a read's refusals name what was read and who holds it: "The text on the clipboard" and
// "the program that holds it", or "The dragged text" and "the program it is dragged from".
struct TX11ReadWording {
    std::string Subject;
    std::string Holder;
};
// The value of `selection` on the display named `display`, asked for in each form of
// `targets` in turn at the X time `time` (0 for now) through a connection of its own, the
// first form the owner gives; none when it refuses every form. An owner that does not answer
// within a second is refused with an rtl::Exception worded by `wording`, as are the bounds
// above.
std::optional<TX11SelectionValue> X11ReadSelection(const std::string& display, const std::string& selection,
                                                   const std::vector<std::string>& targets, unsigned long time,
                                                   const TX11ReadWording& wording);

// The text of an X STRING selection, Latin-1, as UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);

}  // namespace ui
