// A workbook save whose target cannot be written is refused before a row of the grid is read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/Exceptions.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/FileSizeLimitChild.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// A grid that notes each export notification: a save that reads the grid's rows notes them.
class TNotedGrid : public grid::TExtStringGrid {
public:
    using grid::TExtStringGrid::TExtStringGrid;
    std::string Seen;
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Seen += std::to_string(static_cast<int>(AState)) + ":" + std::to_string(ARow) + " ";
    }
};

// A folder that takes no new file for the scope: no write permission, and, since root writes
// regardless of permissions, an unprivileged effective user meanwhile.
class ReadOnlyFolderScope {
public:
    explicit ReadOnlyFolderScope(const std::filesystem::path& folder) : FFolder(folder)
    {
        ::chmod(folder.c_str(), 0555);
        if (::geteuid() == 0 && ::seteuid(65534) == 0) FSwitchedUser = true;
    }
    ~ReadOnlyFolderScope()
    {
        if (FSwitchedUser && ::seteuid(0) != 0) std::abort();
        ::chmod(FFolder.c_str(), 0755);
    }
    ReadOnlyFolderScope(const ReadOnlyFolderScope&) = delete;
    ReadOnlyFolderScope& operator=(const ReadOnlyFolderScope&) = delete;

private:
    std::filesystem::path FFolder;
    bool FSwitchedUser = false;
};

class WorkbookTargetTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        gridtest::GridInAppTest::SetUp();
        Noted = new TNotedGrid(nullptr);
        Grid.reset(Noted);
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(4);
        Grid->SetRowCount(50);
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 4; ++c) Grid->SetCells(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
    }
    TNotedGrid* Noted = nullptr;
    testsupport::TempDir Dir;
};

// Each target is refused with the message of the other exports naming the file and the
// system's reason, before the grid hears of an export or a row is read; the file there keeps
// its bytes and its mode, and no temporary file is left. Once the target can be written, the
// same save reads every row.
TEST_F(WorkbookTargetTest, ATargetThatCannotBeWrittenIsRefusedBeforeARowIsRead)
{
    const std::string earlier = "an earlier file";
    const std::filesystem::path folder = Dir.Path() / "out";
    const std::string file = (folder / "book.xlsx").string();
    const struct {
        const char* Name;
        const char* Reason;
        std::function<void()> Prepare;  // makes the target what the case names
        std::function<void()> Release;  // makes it writable again
        bool SheetInWorkbook;           // SaveToXLSSheet into an existing workbook
        bool ReadOnlyFolder;
    } cases[] = {
        {"protected file", "Permission denied", [&] { ::chmod(file.c_str(), 0444); },
         [&] { ::chmod(file.c_str(), 0644); }, false, false},
        {"protected workbook taking a sheet", "Permission denied", [&] { ::chmod(file.c_str(), 0444); },
         [&] { ::chmod(file.c_str(), 0644); }, true, false},
        {"writable file in a read-only folder", "Permission denied", [&] { ::chmod(file.c_str(), 0666); }, [] {}, false,
         true},
        {"missing folder", "No such file or directory", [&] { std::filesystem::remove_all(folder); },
         [&] { std::filesystem::create_directory(folder); }, false, false},
        {"folder in the file's place", "Is a directory",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         [&] { std::filesystem::remove(file); }, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        std::filesystem::create_directories(folder);
        if (k.SheetInWorkbook) Grid->SaveToXLS(file);
        else WriteFileBytes(file, earlier);
        const std::string before = std::filesystem::is_regular_file(file) ? ReadFileBytes(file) : "";
        k.Prepare();
        struct stat st {};
        const bool existed = ::stat(file.c_str(), &st) == 0;
        const mode_t mode = st.st_mode;
        Noted->Seen.clear();
        const auto save = [&] {
            if (k.SheetInWorkbook) Grid->SaveToXLSSheet(file, "New");
            else Grid->SaveToXLS(file);
        };
        try {
            if (k.ReadOnlyFolder) {
                ReadOnlyFolderScope readOnly(folder);
                save();
            } else {
                save();
            }
            ADD_FAILURE() << "the target was written";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file \"" + file + "\". " + k.Reason);
        }
        EXPECT_EQ(Noted->Seen, "") << "the grid was read for a save refused";
        if (existed) {
            struct stat now {};
            ASSERT_EQ(::stat(file.c_str(), &now), 0);
            EXPECT_EQ(now.st_mode, mode);
            if (S_ISREG(mode)) {
                EXPECT_EQ(ReadFileBytes(file), before);
            }
        }
        if (std::filesystem::exists(folder)) {
            EXPECT_TRUE(testsupport::HiddenEntries(folder).empty());
        }

        k.Release();
        save();
        using G = grid::TExtStringGrid;
        const auto noted = [](G::TGridExportState state, int row) {
            return std::to_string(static_cast<int>(state)) + ":" + std::to_string(row) + " ";
        };
        EXPECT_EQ(Noted->Seen.rfind(noted(G::esExportStart, 0) + noted(G::esExportNextRow, 0), 0), 0u) << Noted->Seen;
        EXPECT_NE(Noted->Seen.find(noted(G::esExportNextRow, 49) + noted(G::esExportDone, -1)), std::string::npos)
            << Noted->Seen;
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
