// The error raised when an office file cannot be read: it names the file and what is wrong.
#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rtl/Exceptions.h"

namespace office {

class EOfficeFileError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// Raises the office error unless `fileName` is a regular file that can be read: a named
// pipe would block the libraries' open for ever, a device such as /dev/zero would be read
// without end, and a folder or a loop of symbolic links is no missing file. The message says
// what the path is; `kind` ("database") names what the file was to be.
void CheckOfficeFileToRead(const std::string& fileName, const std::string& kind = {});

// Every message built from a path or from a file's contents shows them through these, the
// program's one rule: a path as rtl::DisplayPath shows it; a value (a sheet, a part or an
// element name, a cell's text) with its hidden characters as their codes (rtl::ShownText,
// "runs<U+202E>old"), and one longer than MaxQuotedValueLength bytes cut there (at a
// character's start) and followed by "..." and its length in bytes, so that a file naming a
// number of megabytes gives a message one can read. QuotedValue puts the value in double
// quotes, ShownValue does not (the names of parts, which messages have always shown bare).
std::string ShownPath(const std::string& fileName);
std::string ShownValue(std::string_view value);
std::string QuotedValue(std::string_view value);

// Runs a read of the file: running out of memory on the way is reported as the office error
// naming the file, never as a bare library exception.
template <class TRead>
auto ReadingOfficeFile(const std::string& fileName, TRead&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw EOfficeFileError("Not enough memory to read " + ShownPath(fileName));
    } catch (const std::length_error&) {
        throw EOfficeFileError("Not enough memory to read " + ShownPath(fileName));
    }
}

}  // namespace office
