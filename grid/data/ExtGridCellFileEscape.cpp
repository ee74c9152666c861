// How the text cell file and the text cell stream keep a cell text on one line: the escape they write and the ones they read.
#include "grid/data/ExtGridCellFileEscape.h"

#include "grid/foundation/ExtUtilText.h"

namespace grid {

namespace {

constexpr char kEscape = '\x10';

// The letter after DLE for a character the escape replaces, or 0.
char EscapeLetter(char c)
{
    switch (c) {
    case '\r': return 'r';
    case '\n': return 'n';
    case '\0': return '0';
    case '\x08': return 'b';
    case kEscape: return kEscape;
    default: return 0;
    }
}

char EscapedChar(char letter)
{
    switch (letter) {
    case 'r': return '\r';
    case 'n': return '\n';
    case '0': return '\0';
    case 'b': return '\x08';
    default: return letter;  // DLE itself
    }
}

}  // namespace

std::string EscapeCellFileText(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (char c : Text) {
        const char letter = EscapeLetter(c);
        if (letter == 0) {
            out += c;
            continue;
        }
        out += kEscape;
        out += letter;
    }
    return out;
}

std::string UnescapeCellFileText(std::string_view Text, bool MultiLine)
{
    if (Text.find(kEscape) == std::string_view::npos) return UnescapeLineBreaksFromFile(Text, MultiLine);
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == kEscape && i + 1 < Text.size()) out += EscapedChar(Text[++i]);
        else out += Text[i];
    }
    if (MultiLine) return out;
    return TakeFirstLine(out, false);
}

}  // namespace grid
