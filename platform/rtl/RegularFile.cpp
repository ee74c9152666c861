// Opening a file to read: only a regular file, so a pipe, a device or a folder gives a clear error, never a hang or an endless read.
#include "platform/rtl/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unordered_set>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StrUtils.h"

namespace rtl {

const char* NonRegularFileKind(mode_t mode)
{
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

std::string NotAFileMessage(const std::string& fileName, mode_t mode)
{
    return "\"" + DisplayPath(fileName) + "\" is " + NonRegularFileKind(mode) + ", not a file";
}

int OpenRegularFileToRead(const std::string& mappedPath, int& err, mode_t& mode, std::uint64_t* size)
{
    err = 0;
    mode = 0;
    const int handle = ::open(mappedPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        err = errno;
        return -1;
    }
    struct stat st;
    if (::fstat(handle, &st) != 0) {
        err = errno;
        ::close(handle);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(handle);
        mode = st.st_mode;
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // Reads of a regular file never wait; the flag only kept the open from waiting.
    // The open set no other flag F_SETFL changes, so clearing them all clears it
    // alone, without a system call to ask for them first.
    (void)::fcntl(handle, F_SETFL, 0);
    mode = st.st_mode;
    if (size) *size = static_cast<std::uint64_t>(st.st_size);
    return handle;
}

namespace {

// The target of a symbolic link that names nothing; false for anything else. Messages show it
// as they show a path (ShownValue with the bound of a path): a link may name anything, control
// characters and a right-to-left override included.
bool DanglingLinkTarget(const std::string& mappedPath, std::string& target)
{
    struct stat st;
    if (::lstat(mappedPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
    char buffer[4096];
    const ssize_t n = ::readlink(mappedPath.c_str(), buffer, sizeof buffer);
    target.assign(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return true;
}

}  // namespace

std::string OpenFailureReason(const std::string& mappedPath, int err)
{
    std::string target;
    if (err == ENOENT && DanglingLinkTarget(mappedPath, target))
        return "It is a symbolic link to \"" + ShownValue(target, PATH_MAX) + "\", which does not exist";
    if (err == ELOOP) return "Its symbolic links lead round in a loop";
    return std::strerror(err);
}

int OpenRegularFileToRead(const std::string& mappedPath, const std::string& fileName, std::uint64_t* size)
{
    int err = 0;
    mode_t mode = 0;
    const int handle = OpenRegularFileToRead(mappedPath, err, mode, size);
    if (handle >= 0) return handle;
    if (mode != 0) throw EInOutError("I/O error " + std::to_string(err) + ": " + NotAFileMessage(fileName, mode), err);
    std::string target;
    if (err == ENOENT && DanglingLinkTarget(mappedPath, target))
        throw EInOutError("I/O error " + std::to_string(err) + ": \"" + DisplayPath(fileName) +
                              "\" is a symbolic link to \"" + ShownValue(target, PATH_MAX) + "\", which does not exist",
                          err);
    RaiseInOutError("open", fileName, err);
}

bool AnythingAtPath(const std::string& fileName)
{
    if (fileName.empty()) return false;
    const std::string mapped = MapPath(fileName);
    struct stat st;
    if (::stat(mapped.c_str(), &st) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) return true;
    // A link to nothing is there even though what it names is not.
    return ::lstat(mapped.c_str(), &st) == 0;
}

struct TFolderEntries::Impl {
    enum TListing { Listed, Absent, NameByName };
    std::string Folder;  // as given, with a separator at its end
    TListing Listing = NameByName;
    // The entries' names folded as the case-free lookup folds them.
    std::unordered_set<std::string> Folded;
};

TFolderEntries::TFolderEntries(const std::string& folderName) : FImpl(std::make_unique<Impl>())
{
    FImpl->Folder = folderName.empty() ? std::string() : IncludeTrailingPathDelimiter(folderName);
    const std::string mapped = MapPath(FImpl->Folder.empty() ? std::string(".") : FImpl->Folder);
    DIR* d = ::opendir(mapped.empty() ? "." : mapped.c_str());
    if (d == nullptr) {
        // Nothing is below a folder that is not there, or a file.
        if (errno == ENOENT || errno == ENOTDIR) FImpl->Listing = Impl::Absent;
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry = e->d_name;
        if (entry != "." && entry != "..") FImpl->Folded.insert(AnsiUpperCase(std::string(entry)));
    }
    ::closedir(d);
    FImpl->Listing = Impl::Listed;
}

TFolderEntries::~TFolderEntries() = default;
TFolderEntries::TFolderEntries(TFolderEntries&&) noexcept = default;
TFolderEntries& TFolderEntries::operator=(TFolderEntries&&) noexcept = default;

namespace {

// A name without a folder part: neither "." nor "..", no separator, no drive.
bool IsPlainName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == ':') return false;
    return true;
}

// `name` folded as AnsiUpperCase folds it; a name of ASCII letters alone (a
// batch asks for hundreds of thousands of "123.csv") by those letters.
std::string FoldedName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) return AnsiUpperCase(name);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

}  // namespace

bool TFolderEntries::AnythingAt(const std::string& name) const
{
    if (!IsPlainName(name) || FImpl->Listing == Impl::NameByName) return AnythingAtPath(FImpl->Folder + name);
    if (FImpl->Listing == Impl::Absent) return false;
    // An entry of the exact name folds to the same text as the name.
    return FImpl->Folded.count(FoldedName(name)) != 0;
}

void CheckWholeFileSize(const std::string& fileName, long long size)
{
    if (size <= MaxWholeFileSize) return;
    throw EInOutError("I/O error 27: \"" + DisplayPath(fileName) + "\" is too large to read (" + std::to_string(size) +
                          " bytes, at most " + std::to_string(MaxWholeFileSize) + ")",
                      27);
}

}  // namespace rtl
