// Cell texts made fit for the files the grid writes: well-formed UTF-8, only the characters XML can carry, and only letters the code page has.
#pragma once

#include <string>
#include <string_view>

namespace grid {

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD. A cell may hold any bytes (a file read in another encoding, a binary paste); a
// UTF-8 file written with them is refused by every reader, its own load included.
std::string WellFormedUtf8(std::string_view Text);

// The text as XML 1.0 can carry it: well-formed UTF-8 in which every character XML does not
// allow (the control characters but TAB, LF and CR, and U+FFFE, U+FFFF) is U+FFFD. No escape
// or character reference can stand for those, and one of them makes a whole file unreadable.
std::string XmlCarriableText(std::string_view Text);

// An XML file cannot carry a control character (but TAB, LF and CR), U+FFFE or U+FFFF: a text
// with one is refused with VIdoZovuVozir naming the file, the cell and the character, where
// writing it would put U+FFFD in its place. A malformed byte is no character and goes as U+FFFD.
// The files built on XML (HTML pages, documents) follow the same rule: Format names the kind
// in the message ("XML", "HTML", "a document").
void CheckXmlCarriable(const std::string& FileName, int ACol, int ARow, std::string_view Text,
                       const std::string& Format = "XML");

// An 8-bit file holds only the code page's characters: a text with another one (an emoji, a
// Chinese letter) or a malformed byte is refused with VIdoZovuVozir, naming the file, its cell
// and the character (rtl::FirstOutsideCodePage, the program's one check), where writing it
// would put "?" in its place. Advice ends the message ("save it as Unicode").
// Whether every character of the text is one the code page has.
bool CodePageHolds(std::string_view Text);
void CheckCodePageText(const std::string& FileName, int ACol, int ARow, std::string_view Text,
                       const std::string& Advice = "save it as Unicode");

}  // namespace grid
