// The one rule for text that a file written in the code page must hold as typed: a letter the code page lacks is named, not written as "?".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Thin forwards to the program's one code-page check, rtl::FirstOutsideCodePage
// (platform/rtl/CodePage.h), which the grid's exports use too.

// The first character of `text` that the code page of the files the program
// writes (Windows-1250) lacks, or nothing: written, it would become "?", and a
// path holding it would name another file or none. A malformed byte counts (as
// U+FFFD).
std::optional<char32_t> FirstCharOutsideCodePage(std::string_view text);

// "<place> holds 'å' (U+00E5), which <file>'s code page (Windows-1250) cannot
// hold" for the first such character of `text` ("the storyline file"; a
// malformed byte is "the byte 0xFF"), or an empty text when the code page holds
// all of it.
std::string CodePageFault(std::string_view text, const std::string& place, const std::string& file);

}  // namespace app
