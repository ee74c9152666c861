// Removes the temporary files that writers of this program killed mid-write left in a folder.
#include "platform/rtl/StaleTempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <set>

namespace rtl {

namespace {

bool AllOf(const std::string& s, std::size_t from, std::size_t to, int (*test)(int))
{
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!test(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// A process id that names no process: kill with no signal tests for it. A
// process of another user (EPERM) still exists.
bool ProcessIsGone(long long pid)
{
    if (pid <= 0 || pid > 0x7FFFFFFF) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The folders this process has looked through already, by their normal absolute form, and
// the absolute names they were given by: a batch names the same folder for each of its
// files, and finding a name among those given is cheaper than working out its normal form.
class TCleanedFolders {
public:
    // True the first time a folder is named.
    bool FirstVisit(const std::string& folder)
    {
        std::lock_guard lock(FMutex);
        return FFolders.insert(folder).second;
    }
    bool NamedBefore(const std::string& absoluteName)
    {
        std::lock_guard lock(FMutex);
        return FNames.count(absoluteName) != 0;
    }
    void NoteName(const std::string& absoluteName)
    {
        std::lock_guard lock(FMutex);
        FNames.insert(absoluteName);
    }

private:
    std::mutex FMutex;
    std::set<std::string> FFolders;
    std::set<std::string> FNames;
};

TCleanedFolders& CleanedFolders()
{
    static TCleanedFolders folders;
    return folders;
}

}  // namespace

bool IsSafeWriterTempName(const std::string& name, long long& pid)
{
    // ".<target>." then "<pid>-<n>-<hex6>.tmp"
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 2 + suffix.size() || name[0] != '.' || !name.ends_with(suffix)) return false;
    const std::size_t end = name.size() - suffix.size();
    if (end < 7 || name[end - 7] != '-' || !AllOf(name, end - 6, end, ::isxdigit)) return false;
    const std::size_t counterEnd = end - 7;
    const std::size_t counterDash = name.rfind('-', counterEnd - 1);
    if (counterDash == std::string::npos || !AllOf(name, counterDash + 1, counterEnd, ::isdigit)) return false;
    const std::size_t pidDot = name.rfind('.', counterDash - 1);
    if (pidDot == std::string::npos || pidDot < 2 || !AllOf(name, pidDot + 1, counterDash, ::isdigit)) return false;
    if (counterDash - pidDot - 1 > 10) return false;
    pid = std::stoll(name.substr(pidDot + 1, counterDash - pidDot - 1));
    return true;
}

void RemoveStaleTempFilesOnce(const std::string& folder)
{
    // A relative name means another folder once the working folder changes: only absolute
    // names are remembered as given.
    const bool absolute = !folder.empty() && folder[0] == '/';
    if (absolute && CleanedFolders().NamedBefore(folder)) return;
    std::error_code error;
    const std::string dir = std::filesystem::absolute(folder.empty() ? "." : folder, error).lexically_normal().string();
    if (error) return;
    if (absolute) CleanedFolders().NoteName(folder);
    if (!CleanedFolders().FirstVisit(dir)) return;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    const long long self = ::getpid();
    while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        long long pid = 0;
        if (!IsSafeWriterTempName(name, pid) || pid == self || !ProcessIsGone(pid)) continue;
        struct stat st;
        if (::fstatat(::dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        (void)::unlinkat(::dirfd(d), name.c_str(), 0);
    }
    ::closedir(d);
}

}  // namespace rtl
