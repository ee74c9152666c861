// Counts of the file-system calls this test program makes: the C library's calls wrapped where the program calls them.
#include "tests/app/SystemCallCounts.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>

namespace {

std::atomic<long> NameLookups{0};
std::atomic<long> Opens{0};
std::atomic<long> FolderListings{0};
std::atomic<long long> BytesRead{0};

// The C library's own function of that name, which each wrapper passes the call on to.
template <typename Fn>
Fn Next(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// These definitions take the place of the C library's for every call the
// program's own code makes; each counts the call and passes it on unchanged.
extern "C" int stat(const char* __restrict path, struct stat* __restrict st) noexcept
{
    static const auto real = Next<int (*)(const char*, struct stat*)>("stat");
    ++NameLookups;
    return real(path, st);
}

extern "C" int lstat(const char* __restrict path, struct stat* __restrict st) noexcept
{
    static const auto real = Next<int (*)(const char*, struct stat*)>("lstat");
    ++NameLookups;
    return real(path, st);
}

// The program opens with open(); the mode is passed on as given, read only where
// the flags say there is one.
extern "C" int open(const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(const char*, int, ...)>("open");
    ++Opens;
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    return real(path, flags, mode);
}

extern "C" DIR* opendir(const char* name)
{
    static const auto real = Next<DIR* (*)(const char*)>("opendir");
    ++FolderListings;
    return real(name);
}

extern "C" ssize_t read(int fd, void* buffer, size_t count)
{
    static const auto real = Next<ssize_t (*)(int, void*, size_t)>("read");
    const ssize_t n = real(fd, buffer, count);
    if (n > 0) BytesRead += n;
    return n;
}

// A reader that looks at a file's bytes by offset reads them too.
extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    static const auto real = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    const ssize_t n = real(fd, buffer, count, offset);
    if (n > 0) BytesRead += n;
    return n;
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off_t offset)
{
    static const auto real = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    const ssize_t n = real(fd, buffer, count, offset);
    if (n > 0) BytesRead += n;
    return n;
}

namespace syscallcounts {

TCallCounts::TCallCounts()
    : FNameLookups(::NameLookups), FOpens(::Opens), FFolderListings(::FolderListings), FBytesRead(::BytesRead)
{
}

long TCallCounts::NameLookups() const { return ::NameLookups - FNameLookups; }
long TCallCounts::Opens() const { return ::Opens - FOpens; }
long TCallCounts::FolderListings() const { return ::FolderListings - FFolderListings; }
long long TCallCounts::BytesRead() const { return ::BytesRead - FBytesRead; }

}  // namespace syscallcounts
