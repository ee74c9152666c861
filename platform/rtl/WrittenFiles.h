// Notes the files the program completes while someone asks to know, so that an action can say what it wrote where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace rtl {

// What a record noted: how many different files, the first of them, and the
// deepest folder that holds them all (with its closing "/"; "" when a bare
// name was noted).
struct TWrittenFilesSummary {
    std::size_t Count = 0;
    std::string First;
    std::string Folder;
};

// While a record lives, every file the program completes is noted in it: a
// file written through TSafeFileWriter once it is committed (text files,
// streams, string lists, safe saves), and a text file appended to once it is
// closed, each by the path MapPath gave it. A file completed again (a table
// appended to once per cell) counts once. Records nest: the innermost one
// living gets the files. Files may be completed on other threads; noting them
// is locked. The record keeps 8 bytes per file, not the names: a batch of
// millions of files is noted without holding their paths.
class TWrittenFilesRecord {
public:
    TWrittenFilesRecord();
    ~TWrittenFilesRecord();
    TWrittenFilesRecord(const TWrittenFilesRecord&) = delete;
    TWrittenFilesRecord& operator=(const TWrittenFilesRecord&) = delete;

    TWrittenFilesSummary Summary() const;

private:
    friend void NoteFileWritten(const std::string& mappedPath);
    void Add(const std::string& mappedPath);
    // Sorts the noted hashes and drops the repeats.
    void Compact() const;

    TWrittenFilesRecord* FOuter = nullptr;
    mutable std::mutex FMutex;
    std::string FFirst;
    std::string FFolder;
    std::string FLast;                              // a file completed again at once is not noted again
    mutable std::vector<std::uint64_t> FHashes;     // one per file noted
    mutable std::size_t FCompacted = 0;             // FHashes[0, FCompacted) are sorted and unique
};

// Called by the file routines when a file is complete; does nothing while no
// record lives.
void NoteFileWritten(const std::string& mappedPath);

}  // namespace rtl
