// File names and folders: path mapping, file tests, name parts and wildcard searches.
#include "platform/rtl/Paths.h"

#include "platform/rtl/HiddenCharacters.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

namespace rtl {

namespace {

bool IsPathDelimiter(char c) { return c == '/' || c == '\\'; }

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Entry names of a folder, sorted by bytes so that a case-insensitive lookup
// with several candidates always picks the same one.
std::vector<std::string> ListFolder(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// Case-folded index of the folders that case-free lookups searched. Writers
// create thousands of new files in one folder, and each new name is looked up
// without regard to case first; rescanning the folder for each would cost
// O(n^2). An index is valid while the folder's modification time is the one
// it was built at, and files this process creates are added to it in place
// (NoteFileCreated), so a run of creations scans the folder once. Each change of
// this process is followed by one look at the folder's time, which then becomes the
// index's: a file written whole and renamed at once is looked at once, after the
// rename, for its temporary file and the rename (BeginTemporaryFile).
class TFolderIndexCache {
public:
    // The entry of `dir` named `name` without regard to case, "" when there is none, or
    // nothing when `dir` itself does not exist.
    std::optional<std::string> Find(const std::string& dir, const std::string& name)
    {
        std::optional<std::chrono::steady_clock::time_point> waitEnd;
        for (;;) {
            struct stat st;
            if (::stat(DirOrDot(dir), &st) != 0) return std::nullopt;
            std::unique_lock<std::mutex> lock(FMutex);
            if (MustWaitForOwnChange(dir, st.st_mtim)) {
                // A writer of this process has changed the folder and notes it in a moment:
                // the folder's time is not yet the index's, and scanning the folder again
                // for that would cost a scan per file of a batch. After each note the
                // folder's time is looked at again, so the look-up goes on as soon as the
                // index is current, however many other writes are under way. Waiting keeps
                // every other change detected; notes that do not make the index current in
                // time cost one scan, as any change would.
                if (!waitEnd) waitEnd = std::chrono::steady_clock::now() + MaxWaitForOwnChange;
                const unsigned notes = FNotes;
                if (FOwnChangeNoted.wait_until(lock, *waitEnd, [&] { return FNotes != notes; })) continue;
            }
            const TIndex& index = IndexOf(dir, st.st_mtim);
            const auto it = index.ByFolded.find(AnsiUpperCase(name));
            return it == index.ByFolded.end() ? std::string() : it->second;
        }
    }

    // True when the index of `dir` holds no entry named `name` without regard to case,
    // as it stood when last checked: most likely a new file, for which the look-up
    // (Find, which checks the index first) can stand in for a test of the exact name.
    // No system call.
    bool LikelyNew(const std::string& dir, const std::string& name)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        const auto it = FIndexes.find(dir);
        return it != FIndexes.end() && it->second.ByFolded.count(AnsiUpperCase(name)) == 0;
    }

    // `name` was created in `dir` by this process; an empty name is a change of the
    // folder no lookup asks about (a temporary file made or removed), which leaves the
    // index valid as it is.
    void NoteCreated(const std::string& dir, const std::string& name)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        NoteCreatedLocked(dir, name);
    }

    // This thread is about to make a change to `dir` that EndOwnChange will note: a
    // temporary file about to be renamed into place at once, so that one look at the
    // folder after the rename notes both changes. Until then another thread's look-up
    // that finds the folder changed waits for the note rather than scanning it again.
    void BeginOwnChange(const std::string& dir)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        ++FPending[dir];
        ++OwnChangesOfThisThread;
    }

    // The change begun by BeginOwnChange is done. When `noted`, the folder is looked at
    // once for it and every change before it, and `name` (if any) was created; otherwise
    // (the temporary file is gone again, nothing was put in place) the index is left to
    // the next look-up, which reads the folder again if its time has changed.
    void EndOwnChange(const std::string& dir, const std::string& name, bool noted)
    {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            const auto it = FPending.find(dir);
            if (it != FPending.end() && --it->second == 0) FPending.erase(it);
            --OwnChangesOfThisThread;
            if (noted) NoteCreatedLocked(dir, name);
            ++FNotes;
        }
        FOwnChangeNoted.notify_all();
    }

private:
    struct TIndex {
        timespec ModTime{};
        std::unordered_map<std::string, std::string> ByFolded;
    };

    // Longest wait of a look-up for another thread's note of its own change.
    static constexpr std::chrono::milliseconds MaxWaitForOwnChange{100};

    static const char* DirOrDot(const std::string& dir) { return dir.empty() ? "." : dir.c_str(); }

    void NoteCreatedLocked(const std::string& dir, const std::string& name)
    {
        const auto it = FIndexes.find(dir);
        if (it == FIndexes.end()) return;
        struct stat st;
        if (::stat(DirOrDot(dir), &st) != 0) {
            FIndexes.erase(it);
            return;
        }
        if (!name.empty()) Add(it->second, name);
        it->second.ModTime = st.st_mtim;
    }

    int PendingOwnChanges(const std::string& dir) const
    {
        const auto it = FPending.find(dir);
        return it == FPending.end() ? 0 : it->second;
    }

    // True when the folder changed since its index was checked while other threads of
    // this process have changes under way there: the change may be theirs, noted in a
    // moment. A thread with such a change of its own does not wait (it would wait for
    // itself) and reads the folder again.
    bool MustWaitForOwnChange(const std::string& dir, const timespec& modTime) const
    {
        if (OwnChangesOfThisThread != 0 || PendingOwnChanges(dir) == 0) return false;
        const auto it = FIndexes.find(dir);
        return it != FIndexes.end() && !SameTime(it->second.ModTime, modTime);
    }

    static bool SameTime(const timespec& a, const timespec& b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }

    // Among names that fold alike the byte-wise smallest wins, so the choice
    // never depends on the order the file system lists them in.
    static void Add(TIndex& index, const std::string& name)
    {
        auto [it, inserted] = index.ByFolded.try_emplace(AnsiUpperCase(name), name);
        if (!inserted && name < it->second) it->second = name;
    }

    const TIndex& IndexOf(const std::string& dir, const timespec& modTime)
    {
        const auto found = FIndexes.find(dir);
        if (found != FIndexes.end() && SameTime(found->second.ModTime, modTime)) return found->second;
        // Bound the memory a long run of lookups in many folders can take.
        if (FIndexes.size() >= MaxFolders) FIndexes.clear();
        TIndex& index = FIndexes[dir];
        index = TIndex{};
        index.ModTime = modTime;
        if (DIR* d = ::opendir(DirOrDot(dir))) {
            while (const dirent* e = ::readdir(d)) {
                const std::string_view entry = e->d_name;
                if (entry != "." && entry != "..") Add(index, std::string(entry));
            }
            ::closedir(d);
        }
        return index;
    }

    static constexpr std::size_t MaxFolders = 256;
    std::mutex FMutex;
    std::condition_variable FOwnChangeNoted;
    std::unordered_map<std::string, TIndex> FIndexes;
    // Changes begun and not yet noted (BeginOwnChange), by folder; a folder with none
    // has no entry.
    std::unordered_map<std::string, int> FPending;
    // Changes ended (EndOwnChange) so far: a waiting look-up wakes at each.
    unsigned FNotes = 0;
    static thread_local int OwnChangesOfThisThread;
};

thread_local int TFolderIndexCache::OwnChangesOfThisThread = 0;

TFolderIndexCache& FolderIndexCache()
{
    static TFolderIndexCache cache;
    return cache;
}

// The entry of `dir` named `name` without regard to case, or "" when none is.
std::string FindWithoutCase(const std::string& dir, const std::string& name)
{
    return FolderIndexCache().Find(dir, name).value_or(std::string());
}

// The folders of a drive path below the drive's root, "." and ".." taken out:
// a drive folder is below the current directory, and ".." past the drive's
// root would leave it, so such a path is refused rather than followed.
std::string BelowDriveRoot(const std::string& path, const std::string& rest)
{
    std::vector<std::string> kept;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t next = rest.find('/', pos);
        if (next == std::string::npos) next = rest.size();
        const std::string component = rest.substr(pos, next - pos);
        pos = next + 1;
        if (component.empty() || component == ".") continue;
        if (component != "..") {
            kept.push_back(component);
            continue;
        }
        if (kept.empty())
            throw EInOutError("I/O error " + std::to_string(EACCES) + ": \"" + ShownValue(path, PATH_MAX) +
                                  "\" goes above the root of its drive with \"..\"; a drive path stays below the "
                                  "working folder",
                              EACCES);
        kept.pop_back();
    }
    std::string below;
    for (const std::string& component : kept) below += (below.empty() ? "" : "/") + component;
    if (!below.empty() && rest.back() == '/') below += '/';
    return below;
}

// "\" to "/", and a leading drive "X:" to "drives/x".
std::string NormalizeSeparatorsAndDrive(const std::string& path)
{
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
        const std::string rest = BelowDriveRoot(path, p.substr(2));
        std::string drive = "drives/";
        drive.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(p[0]))));
        p = rest.empty() ? drive : drive + "/" + rest;
    }
    return p;
}

// A path's folder (with its closing "/", "" for a bare name) and its last component.
struct TFolderAndName {
    std::string Folder;
    std::string Name;
};

TFolderAndName SplitFolderAndName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// A last component that names an entry of its folder, not the folder itself or its parent.
bool IsPlainName(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

// The usual miss is a new file in a folder named exactly: when `p`'s folder exists as
// written, every component before the last does too, and only the last needs a case-free
// look-up (one stat of the folder instead of one per component). Nothing when the folder
// does not exist as written, or the last component is no plain name.
std::optional<std::string> ResolveLastComponent(const std::string& p)
{
    const auto [dir, last] = SplitFolderAndName(p);
    if (!IsPlainName(last)) return std::nullopt;
    const std::optional<std::string> match = FolderIndexCache().Find(dir, last);
    if (!match) return std::nullopt;
    return dir + (match->empty() ? last : *match);
}

// True when nothing is at `p` under any case, as the index of its folder tells once checked
// against the folder's time (and read again when that has changed). Asked only when the
// index already lacks the name, the usual new file of a batch: then this one look at the
// folder stands in for a test of the exact name as well. False when unsure.
bool KnownToBeNew(const std::string& p)
{
    const auto [dir, last] = SplitFolderAndName(p);
    if (!IsPlainName(last)) return false;
    TFolderIndexCache& cache = FolderIndexCache();
    if (!cache.LikelyNew(dir, last)) return false;
    const std::optional<std::string> match = cache.Find(dir, last);
    return match && match->empty();
}

// Looks each component up without regard to case, below `p`'s existing part.
std::string ResolveCase(const std::string& p)
{
    if (std::optional<std::string> resolved = ResolveLastComponent(p)) return *resolved;
    std::string base;
    std::size_t pos = 0;
    if (!p.empty() && p[0] == '/') {
        base = "/";
        pos = 1;
    }
    bool searching = true;
    while (pos <= p.size()) {
        std::size_t next = p.find('/', pos);
        if (next == std::string::npos) next = p.size();
        std::string component = p.substr(pos, next - pos);
        const bool last = next == p.size();
        if (searching && !component.empty() && component != "." && component != "..") {
            const std::string exact = base + component;
            if (!Exists(exact)) {
                const std::string match = FindWithoutCase(base, component);
                if (match.empty()) searching = false;  // the rest does not exist; keep it as written
                else component = match;
            }
        }
        base += component;
        if (!last) base += '/';
        pos = next + 1;
    }
    return base;
}

// "*" and "?" matching on code points without regard to case.
bool WildMatch(const std::u32string& name, const std::u32string& mask)
{
    std::size_t n = 0, m = 0, starMask = std::u32string::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == U'?' || AnsiUpperChar(mask[m]) == AnsiUpperChar(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::u32string::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*') ++m;
    return m == mask.size();
}

// Index just past the last "\", "/" or ":" (0 when none).
std::size_t NameStart(const std::string& fileName)
{
    const std::size_t i = fileName.find_last_of("\\/:");
    return i == std::string::npos ? 0 : i + 1;
}

}  // namespace

std::string MapPathAsWritten(const std::string& path) { return NormalizeSeparatorsAndDrive(path); }

std::string MapPath(const std::string& path)
{
    const std::string p = NormalizeSeparatorsAndDrive(path);
    if (p.empty() || Exists(p)) return p;
    return ResolveCase(p);
}

bool MapPathAndInspect(const std::string& path, std::string& mapped, struct stat& st)
{
    const std::string p = NormalizeSeparatorsAndDrive(path);
    if (KnownToBeNew(p)) {
        mapped = p;
        return false;
    }
    const bool there = !p.empty() && ::lstat(p.c_str(), &st) == 0;
    if (there && S_ISLNK(st.st_mode)) {
        // What a link names decides MapPath's answer: take it as MapPath gives it.
        mapped = MapPath(path);
        return ::lstat(mapped.c_str(), &st) == 0;
    }
    if (there || p.empty()) {
        mapped = p;
        return there;
    }
    // Nothing under the exact name, so MapPath's own test of it would fail as well.
    mapped = ResolveCase(p);
    return mapped != p && ::lstat(mapped.c_str(), &st) == 0;
}

// A path in a message: as this system writes it, by the rule of every value a message shows
// (ShownValue), so that a right-to-left override in a folder name cannot turn the message
// around. Its bound is the system's longest path: a path taken from a file's contents may
// be megabytes long, one that names a file never is.
std::string DisplayPath(const std::string& path)
{
    constexpr std::size_t MaxShownPathChars = PATH_MAX;
    if (path.size() > MaxShownPathChars * 4) return ShownValue(path, MaxShownPathChars);
    return ShownValue(MapPath(path), MaxShownPathChars);
}

namespace {

std::string FolderOfMapped(const std::string& mappedPath) { return SplitFolderAndName(mappedPath).Folder; }

void NoteFolderChange(const std::string& mappedPath, bool keepName)
{
    auto [dir, name] = SplitFolderAndName(mappedPath);
    FolderIndexCache().NoteCreated(dir, keepName ? name : std::string());
}

}  // namespace

void NoteFileCreated(const std::string& mappedPath) { NoteFolderChange(mappedPath, true); }

void NoteTemporaryFileChanged(const std::string& mappedPath) { NoteFolderChange(mappedPath, false); }

void BeginTemporaryFile(const std::string& mappedPath)
{
    FolderIndexCache().BeginOwnChange(FolderOfMapped(mappedPath));
}

void NoteTemporaryFileRenamed(const std::string& targetPath)
{
    const auto [dir, name] = SplitFolderAndName(targetPath);
    FolderIndexCache().EndOwnChange(dir, name, true);
}

void NoteTemporaryFileKept(const std::string& mappedPath)
{
    FolderIndexCache().EndOwnChange(FolderOfMapped(mappedPath), std::string(), true);
}

void DropTemporaryFile(const std::string& mappedPath)
{
    FolderIndexCache().EndOwnChange(FolderOfMapped(mappedPath), std::string(), false);
}

bool FileExists(const std::string& fileName) { return !fileName.empty() && IsRegularFile(MapPath(fileName)); }

bool DirectoryExists(const std::string& dirName) { return !dirName.empty() && IsDirectory(MapPath(dirName)); }

bool ForceDirectories(const std::string& dirName)
{
    const std::string mapped = ExcludeTrailingPathDelimiter(MapPath(dirName));
    if (mapped.empty()) return false;
    if (IsDirectory(mapped)) return true;
    const std::size_t slash = mapped.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !ForceDirectories(mapped.substr(0, slash))) return false;
    if (::mkdir(mapped.c_str(), 0777) == 0) return true;
    // Keep mkdir's reason ("Permission denied") for the caller: the test
    // for a folder made meanwhile would leave its own "not found" in errno.
    const int reason = errno;
    if (IsDirectory(mapped)) return true;
    // Something other than a folder stands in the way: say so, not "File exists".
    errno = reason == EEXIST ? ENOTDIR : reason;
    return false;
}

bool CreateDir(const std::string& dirName) { return ::mkdir(MapPath(dirName).c_str(), 0777) == 0; }

bool RemoveDir(const std::string& dirName) { return ::rmdir(MapPath(dirName).c_str()) == 0; }

bool DeleteFile(const std::string& fileName)
{
    const std::string mapped = MapPath(fileName);
    return IsRegularFile(mapped) && ::unlink(mapped.c_str()) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName)
{
    const std::string from = MapPath(oldName);
    const std::string to = MapPath(newName);
    // Renaming onto an existing entry fails instead of silently replacing it,
    // so a rename never destroys another file.
    if (!Exists(from) || Exists(to)) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string GetCurrentDir()
{
    std::string buffer(4096, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) buffer.resize(buffer.size() * 2);
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

bool SetCurrentDir(const std::string& dirName) { return ::chdir(MapPath(dirName).c_str()) == 0; }

std::string ExtractFileName(const std::string& fileName) { return fileName.substr(NameStart(fileName)); }

std::string ExtractFilePath(const std::string& fileName) { return fileName.substr(0, NameStart(fileName)); }

std::string ExtractFileDir(const std::string& fileName)
{
    std::size_t end = NameStart(fileName);
    // Drop the final delimiter unless it is the root ("\", "X:\") or follows another.
    if (end > 1 && IsPathDelimiter(fileName[end - 1]) && fileName[end - 2] != ':' &&
        !IsPathDelimiter(fileName[end - 2]))
        --end;
    return fileName.substr(0, end);
}

std::string ExtractFileExt(const std::string& fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < NameStart(fileName)) return {};
    return fileName.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < NameStart(fileName)) return fileName + extension;
    return fileName.substr(0, dot) + extension;
}

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    if (!path.empty() && IsPathDelimiter(path.back())) return path;
    return path + "/";
}

std::string ExcludeTrailingPathDelimiter(const std::string& path)
{
    if (path.size() > 1 && IsPathDelimiter(path.back())) return path.substr(0, path.size() - 1);
    return path;
}

bool MatchesMask(const std::string& name, const std::string& mask)
{
    if (mask == "*.*" || mask == "*") return true;
    return WildMatch(Utf8Decode(name), Utf8Decode(mask));
}

std::vector<std::string> FindFiles(const std::string& pattern, TFindKind kind)
{
    const std::string folder = ExtractFilePath(pattern);
    std::string mask = ExtractFileName(pattern);
    if (mask.empty()) mask = "*";
    std::string dir = folder.empty() ? std::string() : IncludeTrailingPathDelimiter(MapPath(folder));
    std::vector<std::string> result;
    for (const std::string& name : ListFolder(dir)) {
        if (!MatchesMask(name, mask)) continue;
        const bool isDir = IsDirectory(dir + name);
        if ((kind == TFindKind::fkFiles && isDir) || (kind == TFindKind::fkDirectories && !isDir)) continue;
        result.push_back(name);
    }
    std::sort(result.begin(), result.end(), [](const std::string& a, const std::string& b) {
        const int c = CompareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return result;
}

}  // namespace rtl
