// Counts of the file-system calls this test program makes: the C library's calls wrapped where the program calls them.
#include "tests/app/SystemCallCounts.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<long> NameLookups{0};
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

namespace syscallcounts {

TCallCounts::TCallCounts() : FNameLookups(::NameLookups), FFolderListings(::FolderListings), FBytesRead(::BytesRead) {}

long TCallCounts::NameLookups() const { return ::NameLookups - FNameLookups; }
long TCallCounts::FolderListings() const { return ::FolderListings - FFolderListings; }
long long TCallCounts::BytesRead() const { return ::BytesRead - FBytesRead; }

}  // namespace syscallcounts
