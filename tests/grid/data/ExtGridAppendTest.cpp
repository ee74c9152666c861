// Tests of the exports that append to an earlier file: its bytes stay as they are, whatever its line ends and its encoding.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/CodePage.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

class AppendTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(2);
        Grid->SetRowCount(2);
        Grid->SetCells(0, 0, "r1");
        Grid->SetCells(1, 0, "x");
        Grid->SetCells(0, 1, "r2");
        Grid->SetCells(1, 1, "y");
    }
    testsupport::TempDir Dir;
};

using TExport = std::function<void(grid::TExtStringGrid&, const std::string&, bool)>;

struct TAppendingExport {
    const char* Name;
    TExport Save;
    TExport Append;
};

// ASCII text as UTF-16 code units in big-endian order.
std::string Utf16BigEndian(const std::string& Ascii)
{
    std::string out;
    for (char c : Ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

}  // namespace

// Each appending export writes after the earlier file's bytes exactly what it writes into a new
// file (a line break first when the earlier file's last line is open), in the earlier file's
// encoding; the earlier lines keep their LF or CR ends (CSV and ASCII used to write every
// earlier line again with CR LF, and a big-endian UTF-16 file again in little-endian order).
TEST_F(AppendTest, TheEarlierFilesBytesStayAsTheyAreAndTheNewTextFollowsInItsEncoding)
{
    const TAppendingExport exports[] = {
        {"CSV", [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.SaveToCSV(f, u); },
         [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.AppendToCSV(f, u); }},
        {"ASCII", [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.SaveToASCII(f, u); },
         [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.AppendToASCII(f, u); }},
        {"HTML", [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.SaveToHTML(f, false, u); },
         [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.AppendToHTML(f, false, u); }},
    };
    const struct {
        const char* Name;
        std::string Earlier;
        bool Unicode;  // the append asks for the grid's encoding (UTF-8 with its mark)
        std::string Between;
        bool BigEndian;
    } earlierFiles[] = {
        {"LF", "a;1\nb;2\n", false, "", false},
        {"CR", "a;1\rb;2\r", false, "", false},
        {"CR LF", "a;1\r\nb;2\r\n", false, "", false},
        {"mixed, the last line open", "a;1\nb;2\rc;3\r\nd;4", false, "\r\n", false},
        {"UTF-8 without a mark, LF", "\xC3\xA9;1\n\xC5\x91;2\n", false, "", false},
        {"UTF-8 with a mark, LF, Unicode append", "\xEF\xBB\xBF\xC3\xA9;1\n\xC5\x91;2\n", true, "", false},
        {"UTF-16 big-endian, LF", "\xFE\xFF" + Utf16BigEndian("a;1\nb;2\n"), false, "", true},
    };
    const std::string fresh = Dir.File("fresh.txt"), appended = Dir.File("appended.txt");
    for (const auto& e : exports) {
        for (const auto& f : earlierFiles) {
            SCOPED_TRACE(std::string(e.Name) + ", " + f.Name);
            e.Save(*Grid, fresh, f.Unicode);
            std::string added = testsupport::ReadFileBytes(fresh);
            if (f.Unicode) added.erase(0, 3);  // the mark of a new file
            testsupport::WriteFileBytes(appended, f.Earlier);
            e.Append(*Grid, appended, f.Unicode);
            const std::string following = f.Between + added;
            EXPECT_EQ(testsupport::ReadFileBytes(appended),
                      f.Earlier + (f.BigEndian ? Utf16BigEndian(following) : following));
        }
    }
}
