// Notes the files the program completes while someone asks to know, so that an action can say what it wrote where.
#include "platform/rtl/WrittenFiles.h"

#include <algorithm>
#include <functional>

namespace rtl {

namespace {

// The record that takes the files now, and the lock that guards changing it.
struct TCurrentRecord {
    std::mutex Mutex;
    TWrittenFilesRecord* Record = nullptr;
};

TCurrentRecord& Current()
{
    static TCurrentRecord current;
    return current;
}

// The folder of a path with its closing "/" ("" for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The longest folder that `folder` (ending in "/") shares with `other`.
std::string CommonFolder(const std::string& folder, const std::string& other)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < folder.size() && i < other.size() && folder[i] == other[i]; ++i) {
        if (folder[i] == '/') end = i + 1;
    }
    return folder.substr(0, end);
}

}  // namespace

TWrittenFilesRecord::TWrittenFilesRecord()
{
    TCurrentRecord& current = Current();
    std::lock_guard<std::mutex> lock(current.Mutex);
    FOuter = current.Record;
    current.Record = this;
}

TWrittenFilesRecord::~TWrittenFilesRecord()
{
    TCurrentRecord& current = Current();
    std::lock_guard<std::mutex> lock(current.Mutex);
    if (current.Record == this) current.Record = FOuter;
}

void TWrittenFilesRecord::Compact() const
{
    std::sort(FHashes.begin(), FHashes.end());
    FHashes.erase(std::unique(FHashes.begin(), FHashes.end()), FHashes.end());
    FCompacted = FHashes.size();
}

TWrittenFilesSummary TWrittenFilesRecord::Summary() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    Compact();
    return {FHashes.size(), FFirst, FFolder};
}

void TWrittenFilesRecord::Add(const std::string& mappedPath)
{
    std::lock_guard<std::mutex> lock(FMutex);
    if (mappedPath == FLast) return;
    FLast = mappedPath;
    if (FHashes.empty()) {
        FFirst = mappedPath;
        FFolder = FolderOf(mappedPath);
    } else {
        FFolder = CommonFolder(FFolder, FolderOf(mappedPath));
    }
    FHashes.push_back(std::hash<std::string>{}(mappedPath));
    // The repeats of files completed again and again go at each doubling.
    if (FHashes.size() >= 2 * FCompacted + 1024) Compact();
}

void NoteFileWritten(const std::string& mappedPath)
{
    TCurrentRecord& current = Current();
    std::lock_guard<std::mutex> lock(current.Mutex);
    if (current.Record != nullptr) current.Record->Add(mappedPath);
}

}  // namespace rtl
