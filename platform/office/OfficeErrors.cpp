// The office readers' check of the path they are given, before any library opens it.
#include "platform/office/OfficeErrors.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"

namespace office {

void CheckOfficeFileToRead(const std::string& fileName)
{
    int err = 0;
    mode_t mode = 0;
    const int handle = rtl::OpenRegularFileToRead(rtl::MapPath(fileName), err, mode);
    if (handle >= 0) {
        ::close(handle);
        return;
    }
    if (mode != 0) throw EOfficeFileError("Cannot open " + rtl::NotAFileMessage(fileName, mode));
    if (err == ENOENT || err == ENOTDIR) throw EOfficeFileError("Cannot open " + fileName + ": file not found");
    throw EOfficeFileError("Cannot open " + fileName + ": " + std::strerror(err));
}

}  // namespace office
