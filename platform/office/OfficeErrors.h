// The error raised when an office file cannot be read: it names the file and what is wrong.
#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"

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

// Messages name paths and values by the program's one rule (rtl::DisplayPath, rtl::QuotedValue).

// Runs a read of the file: running out of memory on the way is reported as the office error
// naming the file, never as a bare library exception.
template <class TRead>
auto ReadingOfficeFile(const std::string& fileName, TRead&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw EOfficeFileError("Not enough memory to read " + rtl::DisplayPath(fileName));
    } catch (const std::length_error&) {
        throw EOfficeFileError("Not enough memory to read " + rtl::DisplayPath(fileName));
    }
}

}  // namespace office
