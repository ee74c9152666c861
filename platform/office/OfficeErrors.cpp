// The office readers' check of the path they are given, before any library opens it.
#include "platform/office/OfficeErrors.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/office/OfficeLimits.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"

namespace office {

void CheckOfficeFileToRead(const std::string& fileName, const std::string& kind)
{
    int err = 0;
    mode_t mode = 0;
    const int handle = rtl::OpenRegularFileToRead(rtl::MapPath(fileName), err, mode);
    if (handle >= 0) {
        ::close(handle);
        return;
    }
    const std::string opening = kind.empty() ? "Cannot open " : "Cannot open " + kind + " ";
    if (mode != 0)
        throw EOfficeFileError((kind.empty() ? opening : "Cannot open " + kind + ": ") +
                               rtl::NotAFileMessage(fileName, mode));
    if (err == ENOENT || err == ENOTDIR)
        throw EOfficeFileError(opening + rtl::DisplayPath(fileName) + ": file not found");
    // The path, or a folder on it, is a symbolic link that leads back to itself: there is
    // something at the path, and it is no file.
    if (err == ELOOP)
        throw EOfficeFileError(opening + rtl::DisplayPath(fileName) + ": it is a loop of symbolic links, not a file");
    throw EOfficeFileError(opening + rtl::DisplayPath(fileName) + ": " + std::strerror(err));
}

}  // namespace office
