// Saves the files of a multi-file writer one by one, counting them so an error says how many came before it.
#include "app/writers/BatchFileWriter.h"

#include "app/writers/ModelFileLayout.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"

#include <cerrno>

namespace app {

void RequireFolder(const std::string& folder)
{
    errno = 0;
    if (rtl::ForceDirectories(folder)) return;
    rtl::RaiseInOutError("create folder", rtl::ExcludeTrailingPathDelimiter(folder), errno);
}

void RequireFolderOf(const std::string& fileName)
{
    const std::string folder = rtl::ExtractFilePath(fileName);
    if (!folder.empty()) RequireFolder(folder);
}

void TBatchFileWriter::Save(const TModelFileLayout& layout, const std::string& fileName)
{
    Write([&] { layout.SaveToFile(fileName); });
}

void TBatchFileWriter::Write(const std::function<void()>& writeOne)
{
    Run(writeOne);
    ++FWritten;
}

void TBatchFileWriter::Prepare(const std::function<void()>& prepareOne) { Run(prepareOne); }

void TBatchFileWriter::Run(const std::function<void()>& step)
{
    try {
        step();
    } catch (rtl::Exception& e) {
        // "9 of 1104 files were written before it"
        const std::string count = std::to_string(FWritten) + " of " + std::to_string(FTotal) + " files were";
        e.SetMessage(e.Message() + "; " + count + " written before it");
        throw;
    }
}

}  // namespace app
