// Notes the files the program completes while someone asks to know, so that an action can say what it wrote where.
#include "platform/rtl/WrittenFiles.h"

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

std::vector<std::string> TWrittenFilesRecord::Files() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    return FFiles;
}

void TWrittenFilesRecord::Add(const std::string& mappedPath)
{
    std::lock_guard<std::mutex> lock(FMutex);
    if (FSeen.insert(mappedPath).second) FFiles.push_back(mappedPath);
}

void NoteFileWritten(const std::string& mappedPath)
{
    TCurrentRecord& current = Current();
    std::lock_guard<std::mutex> lock(current.Mutex);
    if (current.Record != nullptr) current.Record->Add(mappedPath);
}

}  // namespace rtl
