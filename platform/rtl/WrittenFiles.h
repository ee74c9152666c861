// Notes the files the program completes while someone asks to know, so that an action can say what it wrote where.
#pragma once

#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace rtl {

// While a record lives, every file the program completes is noted in it: a
// file written through TSafeFileWriter once it is committed (text files,
// streams, string lists, safe saves), and a text file appended to once it is
// closed. Each file is noted once, in the order it was first completed, by
// the path MapPath gave it. Records nest: the innermost one living gets the
// files. Files may be completed on other threads; noting them is locked.
class TWrittenFilesRecord {
public:
    TWrittenFilesRecord();
    ~TWrittenFilesRecord();
    TWrittenFilesRecord(const TWrittenFilesRecord&) = delete;
    TWrittenFilesRecord& operator=(const TWrittenFilesRecord&) = delete;

    std::vector<std::string> Files() const;

private:
    friend void NoteFileWritten(const std::string& mappedPath);
    void Add(const std::string& mappedPath);

    TWrittenFilesRecord* FOuter = nullptr;
    mutable std::mutex FMutex;
    std::vector<std::string> FFiles;
    std::unordered_set<std::string> FSeen;
};

// Called by the file routines when a file is complete; does nothing while no
// record lives.
void NoteFileWritten(const std::string& mappedPath);

}  // namespace rtl
