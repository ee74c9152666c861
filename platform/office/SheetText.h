// Cell texts as spreadsheet parts store them: the format's "_xHHHH_" escapes read back and written.
#pragma once

#include <string>
#include <string_view>

namespace office {

// The text of a string element of a sheet part (a shared or inline string, a formula's text
// result) as the cell holds it: each "_xHHHH_" (four hexadecimal digits, either case) stands
// for the UTF-16 code unit HHHH, so "_x000D_" is a carriage return and "_x005F_" an
// underscore ("_x005F_x0041_" reads as the literal "_x0041_"). A surrogate pair written as two
// escapes gives its one character; a lone surrogate reads as U+FFFD.
std::string DecodeSheetText(std::string_view stored);

// Appends the text as a string element of a sheet part holds it, so that both this reader and
// any other reads the cell's text back: &, < and > as entities; the characters XML 1.0 cannot
// hold (control characters but tab and line feed, U+FFFE, U+FFFF) and the carriage return
// (which XML readers would turn into a line feed) as "_xHHHH_"; the underscore that starts a
// "_xHHHH_" already in the text as "_x005F_"; bytes that are no UTF-8 as U+FFFD.
void AppendSheetText(std::string& out, std::string_view text);

}  // namespace office
