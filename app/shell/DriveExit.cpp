// The end of a drive run: leaving the process without freeing the windows when nothing written depends on it.
#include "app/shell/DriveExit.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVEK_LEAK_CHECKED_EXIT 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TOLVEK_LEAK_CHECKED_EXIT 1
#endif

namespace app {

namespace {

bool WritableRegularFile(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool FileOpenForWriting()
{
    DIR* dir = ::opendir("/proc/self/fd");
    // Without the list of descriptors nothing can be shown to be closed.
    if (dir == nullptr) return true;
    const int own = ::dirfd(dir);
    // Descriptors at or above the open-file limit are not the program's: a tool that runs
    // it (a profiler) keeps its own files there.
    rlimit limit{};
    const long above = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                           ? static_cast<long>(limit.rlim_cur)
                           : -1;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') continue;  // "." and ".."
        if (fd <= STDERR_FILENO || fd == own || (above >= 0 && fd >= above)) continue;
        if (WritableRegularFile(static_cast<int>(fd))) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

void ExitWithoutTeardown(int status, std::ostream& out, std::ostream& err)
{
#ifdef TOLVEK_LEAK_CHECKED_EXIT
    (void)status;
    (void)out;
    (void)err;
#else
    out.flush();
    err.flush();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (!out || !err || !std::cout || FileOpenForWriting()) return;
    std::_Exit(status);
#endif
}

}  // namespace app
