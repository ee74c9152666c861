// The workbook stream of an .xls file: the file is a compound document (a small file system
// in one file) and the workbook's records are one stream in it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/office/OfficeLimits.h"

namespace office {

// The bytes of the "Workbook" stream (an Excel 97 or later file) or, failing that, of the
// "Book" stream (Excel 5 and 95). Raises EOfficeFileError naming the file when it is no
// compound document, holds neither stream, or the stream cannot be read whole; a stream that
// claims more bytes than the file holds (or than MaxXlsStreamBytes) is refused before any
// memory is taken for it.
std::string ReadXlsWorkbookStream(const std::string& fileName);

}  // namespace office
