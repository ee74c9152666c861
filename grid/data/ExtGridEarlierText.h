// What an append looks at in an earlier file's bytes: characters cut short, bytes past ASCII, and its refusal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grid {

// Where a piece of UTF-8 may be cut so that no character is split: before the last
// character when the piece ends inside it.
std::size_t Utf8Cut(std::string_view Piece);
// How many bytes at the end of the text begin a character that they do not complete (0 when
// the text ends with a whole character).
std::size_t IncompleteUtf8Tail(std::string_view Text);
// Whether a byte of the text is not ASCII.
bool HasHighByte(std::string_view Text);

// Refuses an append with an EFOpenError naming the file and the reason; the file was left as it was.
[[noreturn]] void RaiseCannotAppend(const std::string& FileName, const std::string& Reason);

}  // namespace grid
