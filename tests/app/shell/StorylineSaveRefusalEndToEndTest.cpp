// Edits typed and pasted into the storyline page through tolvek-drive: Save refuses what Open would not give back, leaving the earlier file, and what it saves opens as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/CodePage.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::TestDataDir;
using testsupport::WriteFileBytes;
using TSteps = std::vector<std::string>;

fs::path Fixture(const std::string& name) { return TestDataDir() / "app" / "storyline_e2e" / name; }

fs::path Saved(const fs::path& dir, const std::string& name) { return dir / "input" / "storyline" / (name + ".stl"); }

// Steps that type the cells of one row with real keys, from its first cell: the
// cursor goes home and down to the row, each value is typed and stored with Enter,
// Right goes on to the next cell (an empty value skips its cell).
TSteps KeyRow(const std::string& grid, int row, const TSteps& cells)
{
    TSteps steps{"key", grid, "Home"};
    for (int r = 1; r < row; ++r) steps.insert(steps.end(), {"key", grid, "Down"});
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) steps.insert(steps.end(), {"key", grid, "Right"});
        if (!cells[c].empty()) steps.insert(steps.end(), {"type", grid, cells[c], "key", grid, "Enter"});
    }
    return steps;
}

// Steps that paste a file's text into the current cell of a grid: F2 opens its
// editor, Ctrl+V pastes, Enter stores.
TSteps PasteIntoCell(const std::string& grid, const fs::path& clip)
{
    return {"clipboard-put", clip.string(), "key", grid, "F2", "key", grid, "Ctrl+V", "key", grid, "Enter"};
}

// Steps that empty a year field with Backspace and type a year.
TSteps RetypeYear(const std::string& field, const std::string& year)
{
    return {"key", field, "End",       "key", field, "Backspace", "key",  field, "Backspace",
            "key", field, "Backspace", "key", field, "Backspace", "type", field, year};
}

TSteps Joined(std::initializer_list<TSteps> parts)
{
    TSteps steps;
    for (const TSteps& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

struct TPageEdit {
    const char* Name;
    TSteps Steps;         // after New Storyline named "expanded"
    std::string Refusal;  // what follows "The storyline is not saved: ", or empty: saved
    TSteps ReopenedGets;  // for a saved storyline: what the page shows after Open
    TSteps ReopenedValues;
};

// A table of edits on the page, each saved over the earlier "expanded.stl": refused
// naming its place with the earlier file byte for byte as it was, or saved, opened
// again showing what was typed, and saved again to the same bytes.
TEST(StorylineSaveRefusalEndToEnd, EditsTheFileCannotGiveBackAreRefusedAndTheRestOpenAsTyped)
{
    TempDir clips;
    // A line break inside a pasted cell reaches it only quoted, as other programs put such a
    // cell on the clipboard; an unquoted one ends the pasted line.
    WriteFileBytes(clips.Path() / "break.txt", "\"ma\r\nize\"");
    WriteFileBytes(clips.Path() / "block.txt", "2001-09-30\t55\t80");
    const TPageEdit edits[] = {
        {"separator typed into a cultivar",
         KeyRow("plantingTB", 1, {"2001-04-20", "maize", "Sze;1", "7"}),
         "\"Planted Cultivar\" (Planting row 1, period 1 of domain 1) holds ';', the storyline file's field separator",
         {},
         {}},
        {"line break pasted into a crop",
         Joined({KeyRow("plantingTB", 1, {"2001-04-20", ""}), PasteIntoCell("plantingTB", clips.Path() / "break.txt")}),
         "\"Planted Crop\" (Planting row 1, period 1 of domain 1) holds a line break, which would end its line in the "
         "storyline file",
         {},
         {}},
        {"end year before the start",
         RetypeYear("tseEdit", "926"),
         "the end year of period 1 of domain 1 is 926, not a year of four digits",
         {},
         {}},
        {"end year typed with eight digits keeps four",
         RetypeYear("tseEdit", "20031000"),
         "",
         {"get", "tseEdit.Text", "get", "ttseEdit.Text"},
         {"2003", "2003"}},
        {"letter typed before ALL",
         {"key", "cIDmemo", "Home", "type", "cIDmemo", "x"},
         "the cell list of domain 1: the cell id 'xALL' is outside 1 to 1104",
         {},
         {}},
        {"crop typed before its date",
         KeyRow("plantingTB", 2, {"", "wheat"}),
         "row 2 of the Planting table (period 1 of domain 1) holds values but not a date of ten characters "
         "(yyyy-mm-dd), and the storyline file keeps only dated rows; type the date or empty the row",
         {},
         {}},
        // A block of cells pasted into one cell's editor gives that cell the block's first
        // cell, so the date lands alone in the date column.
        {"block pasted into one cell",
         Joined({{"key", "harvestTB", "Home"}, PasteIntoCell("harvestTB", clips.Path() / "block.txt")}),
         "",
         {"get", "harvestTB.Cells[0,1]", "get", "harvestTB.Cells[1,1]"},
         {"2001-09-30", ""}},
        {"separator typed into the land use", {"type", "luCB", "crop;land"}, "", {"get", "luCB.Text"}, {"crop;land"}},
        // Code page letters side by side whose bytes also spell UTF-8 of a letter the code
        // page lacks used to be saved and then refused by Open; those that spell UTF-8 of
        // code page letters ("Ă©", read as "é") are refused by the save, naming the field.
        {"code page letters that also spell UTF-8 typed into a cultivar",
         KeyRow("plantingTB", 1, {"2001-04-20", "maize", "SZÉ–1", "7"}),
         "",
         {"get", "plantingTB.Cells[2,1]"},
         {"SZÉ–1"}},
        {"code page letters that also spell UTF-8 typed into the land use",
         {"type", "luCB", "PĂŞUNE"},
         "",
         {"get", "luCB.Text"},
         {"PĂŞUNE"}},
        {"code page letters that Open would read as other letters typed into a cultivar",
         KeyRow("plantingTB", 1, {"2001-04-20", "maize", "Ă©", "7"}),
         "Open would read \"Planted Cultivar\" (Planting row 1, period 1 of domain 1), 'Ă©', as 'é': in the file its "
         "code page letters also spell UTF-8 text, and Open would read the file as UTF-8\n",
         {},
         {}},
        {"wholly empty rows above a typed one",
         KeyRow("fertilizationTB", 3, {"2001-03-01", "NH4NO3", "120", "0.1"}),
         "",
         {"get", "fertilizationTB.Cells[1,1]", "get", "fertilizationTB.Cells[0,3]"},
         {"NH4NO3", ""}},
    };
    const std::string earlier = ReadFileBytes(Fixture("expanded.stl"));
    for (const TPageEdit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        TempDir dir;
        WriteFileBytes(Saved(dir.Path(), "expanded"), earlier);
        // The new storyline takes the name of the earlier file: a save that is not refused
        // replaces it when asked.
        TDriveResult r = Drive(dir.Path(), Joined({{"click", "NewSLBut", "set", "slnEdit.Text=expanded"},
                                                   edit.Steps,
                                                   {"answer", "Yes", "click", "SaveSLBut"}}));
        if (!edit.Refusal.empty()) {
            EXPECT_EQ(r.Status, 1);
            EXPECT_EQ(r.Err.substr(0, 35 + edit.Refusal.size()), "error: The storyline is not saved: " + edit.Refusal);
            EXPECT_EQ(ReadFileBytes(Saved(dir.Path(), "expanded")), earlier);
            continue;
        }
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::string saved = ReadFileBytes(Saved(dir.Path(), "expanded"));
        ASSERT_NE(saved, earlier);
        TDriveResult reopened =
            Drive(dir.Path(), Joined({{"dialog", Saved(dir.Path(), "expanded").string(), "click", "OpenSLBut"},
                                      edit.ReopenedGets,
                                      {"click", "SaveSLBut"}}));
        ASSERT_EQ(reopened.Status, 0) << reopened.Err;
        EXPECT_EQ(reopened.Out, edit.ReopenedValues);
        EXPECT_EQ(ReadFileBytes(Saved(dir.Path(), "expanded")), saved);
    }
}

// Typing a long number into the period start field raises no box at each key and the
// field keeps the four digits a year has; emptied with Backspace it shows no year, so
// the save names the field and the earlier file stays.
TEST(StorylineSaveRefusalEndToEnd, ALongNumberTypedIntoThePeriodStartStopsAtFourDigitsAndAnEmptiedOneIsRefused)
{
    TempDir dir;
    const std::string earlier = ReadFileBytes(Fixture("expanded.stl"));
    WriteFileBytes(Saved(dir.Path(), "expanded"), earlier);
    TDriveResult r =
        Drive(dir.Path(), Joined({{"click", "NewSLBut", "set", "slnEdit.Text=expanded", "key", "tsbEdit", "End", "type",
                                   "tsbEdit", std::string(1000, '7'), "get", "tsbEdit.Text"},
                                  RetypeYear("tsbEdit", ""),
                                  {"get", "ttsbEdit.Text", "click", "SaveSLBut"}}));
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, (TSteps{"2001", "2001"}));
    EXPECT_EQ(r.Err, "error: The storyline is not saved: the period start year field holds '', which is not a year\n");
    EXPECT_EQ(ReadFileBytes(Saved(dir.Path(), "expanded")), earlier);

    // The expansion, which reads the field as it stands, names a long text set into it
    // with a cut of the text.
    TDriveResult exported = Drive(
        dir.Path(), {"click", "NewSLBut", "set", "tsbEdit.Text=2001" + std::string(1000, '7'), "click", "ExportSLBut"});
    EXPECT_EQ(exported.Status, 1);
    EXPECT_EQ(exported.Err, "error: The period start year field holds '2001" + std::string(60, '7') +
                                "… (1004 characters)', which is not a year\n");
}

// Another editor's UTF-8 without a mark opens as UTF-8 and saves to the program's own
// bytes; one marked as UTF-8 holding a letter the code page lacks is refused naming its
// line.
TEST(StorylineSaveRefusalEndToEnd, AUtf8StorylineWithoutAMarkOpensAndSavesToTheSameBytes)
{
    TempDir dir;
    const std::string expected = ReadFileBytes(Fixture("maize_grass.stl"));
    std::string utf8 = rtl::Win1250ToUtf8(expected);
    std::erase(utf8, '\r');
    WriteFileBytes(dir.Path() / "other.stl", utf8);
    TDriveResult r = Drive(dir.Path(), {"dialog", (dir.Path() / "other.stl").string(), "click", "OpenSLBut", "get",
                                        "plantingTB.Cells[2,2]", "click", "SaveSLBut"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (TSteps{"Mv Ködmön"}));
    EXPECT_EQ(ReadFileBytes(Saved(dir.Path(), "maize_grass")), expected);

    const std::size_t at = utf8.find("Ködmön");
    utf8.replace(at, std::string("Ködmön").size(), "Bjørn");
    WriteFileBytes(dir.Path() / "nordic.stl", "\xEF\xBB\xBF" + utf8);
    TDriveResult refused = Drive(dir.Path(), {"dialog", (dir.Path() / "nordic.stl").string(), "click", "OpenSLBut"});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Err, "error: \"" + (dir.Path() / "nordic.stl").string() +
                               "\", line 7: 'ø' (U+00F8) is a letter the storyline file's code page (Windows-1250) "
                               "cannot hold\n");
}

}  // namespace
