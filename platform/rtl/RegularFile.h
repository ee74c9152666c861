// Opening a file to read: only a regular file, so a pipe, a device or a folder gives a clear error, never a hang or an endless read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

namespace rtl {

// The largest file read into memory whole (2 GiB less one byte, what a length in
// a 32-bit int can say, as the parsers of XML and of pictures take it).
constexpr long long MaxWholeFileSize = 0x7FFFFFFFLL;

// What a path that is no regular file is, for messages ("a folder", "a named
// pipe (FIFO)", "a character device", ...); nullptr for a regular file.
const char* NonRegularFileKind(mode_t mode);

// The message for a file that is no regular file: "\"name\" is a named pipe
// (FIFO), not a file". `fileName` is the name as the caller gave it.
std::string NotAFileMessage(const std::string& fileName, mode_t mode);

// Opens `mappedPath` (a result of MapPath) for reading. The open itself never
// blocks (a named pipe with no writer would wait forever), and anything but a
// regular file is closed again at once. Returns the descriptor, or -1 with
// `err` set to the system's error (ENOENT, EACCES, ...; `mode` 0) or, for a path
// that is no regular file, with `mode` telling what it is (`err` EISDIR for a
// folder, EINVAL for the rest). `size`, when given, receives the file's size as the
// open found it.
int OpenRegularFileToRead(const std::string& mappedPath, int& err, mode_t& mode, std::uint64_t* size = nullptr);

// The system's reason an open of `mappedPath` failed with `err`, said plainly where
// strerror would mislead: a symbolic link to nothing is "a symbolic link to "x",
// which does not exist", not a missing file; a link loop says it is one.
std::string OpenFailureReason(const std::string& mappedPath, int err);

// The same, raising EInOutError naming `fileName` (as the caller gave it) when
// the file cannot be opened or is no regular file.
int OpenRegularFileToRead(const std::string& mappedPath, const std::string& fileName, std::uint64_t* size = nullptr);

// True when anything is at the path (a file, a folder, a pipe, a device, a
// symbolic link even when it names nothing or leads round in a loop), or when the
// path cannot be examined for another reason than its absence (a folder that may
// not be searched). The name goes through MapPath. Readers that say "not found" or
// treat a missing file as empty ask this, so that a folder, a pipe or a broken
// link is not called missing: opening it gives the error that says what it is.
bool AnythingAtPath(const std::string& fileName);

// AnythingAtPath for many names in one folder: the folder (through MapPath) is
// listed once, and each name is then answered from that listing, matched as
// MapPath matches it (its exact name, else without regard to case). A batch
// that looks for 199,255 possible cell files of which a few thousand exist asks
// the file system once instead of several times a name. A folder that is not
// there (nor is anything below it) answers false for every name; one that
// cannot be listed for another reason is asked name by name, so the answers
// are always AnythingAtPath's.
class TFolderEntries {
public:
    // `folderName` as the program names folders ("e:\grid\byFILEs_1km\").
    explicit TFolderEntries(const std::string& folderName);
    ~TFolderEntries();
    TFolderEntries(const TFolderEntries&) = delete;
    TFolderEntries& operator=(const TFolderEntries&) = delete;
    TFolderEntries(TFolderEntries&&) noexcept;
    TFolderEntries& operator=(TFolderEntries&&) noexcept;

    // AnythingAtPath(folder + name) for a plain `name` (no folder part).
    bool AnythingAt(const std::string& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};

// Raises EInOutError when a file of `size` bytes is too large to be read into
// memory whole, naming the file and the sizes.
void CheckWholeFileSize(const std::string& fileName, long long size);

}  // namespace rtl
