// End-to-end runs of the storyline page through tolvek-drive: after each action the page shows what Save writes, and the status line speaks of that action.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using TSteps = std::vector<std::string>;

fs::path Saved(const fs::path& dir, const std::string& name) { return dir / "input" / "storyline" / (name + ".stl"); }

TSteps Joined(std::initializer_list<TSteps> parts)
{
    TSteps steps;
    for (const TSteps& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// Steps that set the cells of one table row, as the cell editor hands them over.
TSteps SetRow(const std::string& grid, int row, const TSteps& cells)
{
    TSteps steps;
    for (std::size_t c = 0; c < cells.size(); ++c)
        steps.insert(steps.end(),
                     {"set", grid + ".Cells[" + std::to_string(c) + "," + std::to_string(row) + "]=" + cells[c]});
    return steps;
}

// The eight tables, in the order of the file's event lines.
struct TTable {
    const char* Grid;
    int Cols;
    int Rows;
};
constexpr TTable Tables[] = {{"plantingTB", 4, 5},    {"harvestTB", 3, 5},      {"fertilizationTB", 4, 20},
                             {"irrigationTB", 2, 20}, {"cultivationTB", 3, 20}, {"grazingTB", 4, 20},
                             {"mowingTB", 3, 20},     {"thinningTB", 5, 20}};
constexpr const char* EventLabels[] = {"PLANTING:      ", "HARVEST:       ", "FERTILIZATION: ", "IRRIGATION:    ",
                                       "CULTIVATION:   ", "GRAZING:       ", "MOWING:        ", "THINNING:      "};

// Steps that read back every event cell of the eight tables.
TSteps GetEveryTableCell()
{
    TSteps steps;
    for (const TTable& t : Tables)
        for (int r = 1; r <= t.Rows; ++r)
            for (int c = 0; c < t.Cols; ++c)
                steps.insert(steps.end(), {"get", std::string(t.Grid) + ".Cells[" + std::to_string(c) + "," +
                                                      std::to_string(r) + "]"});
    return steps;
}

// The period's event lines as the tables read back from `out[first]` on show them, in
// the file's form: each row with a date of ten characters, its cells joined by ";".
std::vector<std::string> ShownEventLines(const std::vector<std::string>& out, std::size_t first)
{
    std::vector<std::string> lines;
    std::size_t at = first;
    for (std::size_t k = 0; k < std::size(Tables); ++k) {
        std::string events;
        for (int r = 0; r < Tables[k].Rows; ++r) {
            std::string row;
            for (int c = 0; c < Tables[k].Cols; ++c) row += (c > 0 ? ";" : "") + out.at(at++);
            if (row.find(';') == 10) events += (events.empty() ? "" : ";") + row;
        }
        lines.push_back(EventLabels[k] + events);
    }
    return lines;
}

// The event lines of the file's one period.
std::vector<std::string> SavedEventLines(const std::string& file)
{
    const std::vector<std::string> lines = e2e::SplitLines(file, "\r\n");
    return {lines.begin() + 6, lines.begin() + 14};
}

// A storyline of one domain of all cells and one cropland period over the whole span.
std::string OnePeriodFile(const std::string& name, const std::string& span, const std::vector<std::string>& events)
{
    std::string file = "STORYLINE: " + name + "\r\nTIME SPAN: " + span +
                       "\r\nNR OF DOMAINS: 1\r\nCELLS IN DOMAIN: ALL\r\nNR OF PERIODS: 1\r\nPERIOD NR 01: " + span +
                       " cropland\r\n";
    for (std::size_t k = 0; k < std::size(EventLabels); ++k)
        file += EventLabels[k] + (k < events.size() ? events[k] : std::string()) + "\r\n";
    return file;
}

// One event each year from `first` to `last`: the year, then `rest` ("-03-01;NH4NO3").
std::string Yearly(int first, int last, const std::string& rest)
{
    std::string events;
    for (int year = first; year <= last; ++year) events += (events.empty() ? "" : ";") + std::to_string(year) + rest;
    return events;
}

// After Export the tables show the events it made: the row that looked empty shows the
// repeated planting, a date and crop typed into it replace that event's, and Save writes
// what the tables show, row for row.
TEST(StorylinePageShowsWhatIsSavedEndToEnd, ExportShowsTheEventsItMadeAndARowTypedNextIsSavedAsShown)
{
    TempDir dir;
    const TSteps steps =
        Joined({{"click", "NewSLBut", "set", "slnEdit.Text=shown", "set", "tseEdit.Text=2003"},
                SetRow("plantingTB", 1, {"2001-04-20", "maize", "early", "7"}),
                {"click", "ExportSLBut", "get", "SB.Panels[0].Text", "get", "MSGpanel1.Visible"},
                GetEveryTableCell(),
                {"key",        "plantingTB", "Home",       "key",        "plantingTB", "Down",       "type",
                 "plantingTB", "2002-05-01", "key",        "plantingTB", "Enter",      "key",        "plantingTB",
                 "Right",      "type",       "plantingTB", "wheat",      "key",        "plantingTB", "Enter"},
                GetEveryTableCell(),
                {"click", "SaveSLBut"}});
    const TDriveResult r = Drive(dir.Path(), steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    const std::size_t cells = GetEveryTableCell().size() / 2;  // two steps for each cell
    ASSERT_EQ(r.Out.size(), 2 + 2 * cells);
    EXPECT_EQ(r.Out[0], "COMPLETE: period 1 of domain 1 expanded to 2003");
    EXPECT_EQ(r.Out[1], "False");
    const std::vector<std::string> afterExport = ShownEventLines(r.Out, 2);
    EXPECT_EQ(afterExport[0],
              "PLANTING:      2001-04-20;maize;early;7;2002-04-20;maize;early;7;2003-04-20;maize;early;7");
    const std::vector<std::string> afterTyping = ShownEventLines(r.Out, 2 + cells);
    const std::string saved = ReadFileBytes(Saved(dir.Path(), "shown"));
    EXPECT_EQ(saved, OnePeriodFile("shown", "2001-2003",
                                   {"2001-04-20;maize;early;7;2002-05-01;wheat;early;7;2003-04-20;maize;early;7"}));
    EXPECT_EQ(SavedEventLines(saved), afterTyping);
}

// An Export that cannot keep every event says, table by table, what it wrote and what it
// left out; the tables show it, the status line names the tables cut, and Save writes
// exactly what the tables show.
TEST(StorylinePageShowsWhatIsSavedEndToEnd, AnExportThatLeavesEventsOutSaysWhatItWroteAndShowsIt)
{
    TempDir dir;
    const TSteps steps = Joined({{"click", "NewSLBut", "set", "slnEdit.Text=decade", "set", "tseEdit.Text=2010"},
                                 SetRow("plantingTB", 1, {"2001-04-20", "maize", "early", "7"}),
                                 SetRow("harvestTB", 1, {"2001-09-30", "55", "80"}),
                                 SetRow("fertilizationTB", 1, {"2001-03-01", "NH4NO3", "120", "0.1"}),
                                 SetRow("irrigationTB", 1, {"2001-07-10", "25"}),
                                 SetRow("cultivationTB", 1, {"2001-10-15", "plough", "0.3"}),
                                 {"click", "ExportSLBut", "get", "SB.Panels[0].Text", "get", "MSGpLabel.Caption"},
                                 GetEveryTableCell(),
                                 {"click", "SaveSLBut"}});
    const TDriveResult r = Drive(dir.Path(), steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    const TSteps report = {
        "COMPLETE: period 1 of domain 1 expanded to 2010 - events left out: Planting, Harvest",
        "Period 1 of domain 1 was expanded to 2010, but not in full:",
        "Planting: 5 events, 2001-04-20 to 2005-04-20, as many as a period holds; the events from 2006-04-20 on were "
        "not written!",
        "Harvest: 5 events, 2001-09-30 to 2005-09-30, as many as a period holds; the events from 2006-09-30 on were "
        "not written!",
        "Fertilization: 10 events, 2001-03-01 to 2010-03-01",
        "Irrigation: 10 events, 2001-07-10 to 2010-07-10",
        "Cultivation: 10 events, 2001-10-15 to 2010-10-15"};
    ASSERT_GT(r.Out.size(), report.size());
    EXPECT_EQ(TSteps(r.Out.begin(), r.Out.begin() + static_cast<long>(report.size())), report);
    const std::string saved = ReadFileBytes(Saved(dir.Path(), "decade"));
    EXPECT_EQ(saved, OnePeriodFile("decade", "2001-2010",
                                   {Yearly(2001, 2005, "-04-20;maize;early;7"), Yearly(2001, 2005, "-09-30;55;80"),
                                    Yearly(2001, 2010, "-03-01;NH4NO3;120;0.1"), Yearly(2001, 2010, "-07-10;25"),
                                    Yearly(2001, 2010, "-10-15;plough;0.3")}));
    EXPECT_EQ(SavedEventLines(saved), ShownEventLines(r.Out, report.size()));
}

// A cell list typed on two lines is saved whole, and opens again as one line of all its
// cells.
TEST(StorylinePageShowsWhatIsSavedEndToEnd, CellsTypedOnASecondLineAreSavedWithTheFirstLinesCells)
{
    TempDir dir;
    const TDriveResult typed = Drive(dir.Path(), {"click",
                                                  "NewSLBut",
                                                  "set",
                                                  "slnEdit.Text=cells",
                                                  "set",
                                                  "cIDmemo.Text=101; 102; 230;",
                                                  "key",
                                                  "cIDmemo",
                                                  "End",
                                                  "key",
                                                  "cIDmemo",
                                                  "Enter",
                                                  "type",
                                                  "cIDmemo",
                                                  "231; 232;",
                                                  "get",
                                                  "cIDmemo.Lines.Count",
                                                  "click",
                                                  "SaveSLBut",
                                                  "get",
                                                  "SB.Panels[0].Text"});
    ASSERT_EQ(typed.Status, 0) << typed.Err;
    EXPECT_EQ(typed.Out, (TSteps{"2", "COMPLETE: input/storyline/cells.stl"}));
    const std::vector<std::string> lines = e2e::SplitLines(ReadFileBytes(Saved(dir.Path(), "cells")), "\r\n");
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[3], "CELLS IN DOMAIN: 101; 102; 230; 231; 232;");

    const TDriveResult reopened = Drive(dir.Path(), {"dialog", "cells.stl", "click", "OpenSLBut", "get",
                                                     "cIDmemo.Lines.Count", "get", "cIDmemo.Lines[0]"});
    ASSERT_EQ(reopened.Status, 0) << reopened.Err;
    EXPECT_EQ(reopened.Out, (TSteps{"1", "101; 102; 230; 231; 232;"}));
}

// The cell-ID selector names the item whose cells the domain's list is, and no item for
// a list typed by hand: after typing, after Open in a fresh run, and after New then Open.
TEST(StorylinePageShowsWhatIsSavedEndToEnd, CellSelectorShowsTheItemOfTheCellListOrNoneForATypedList)
{
    TempDir dir;
    const TDriveResult saved = Drive(dir.Path(), {"click",
                                                  "NewSLBut",
                                                  "set",
                                                  "slnEdit.Text=hu21",
                                                  "choose",
                                                  "cIDsCB",
                                                  "6",
                                                  "click",
                                                  "SaveSLBut",
                                                  "set",
                                                  "slnEdit.Text=typed",
                                                  "set",
                                                  "cIDmemo.Text=12; 13; ",
                                                  "get",
                                                  "cIDsCB.Text",
                                                  "click",
                                                  "SaveSLBut",
                                                  "set",
                                                  "cIDmemo.Text=ALL",
                                                  "get",
                                                  "cIDsCB.Text"});
    ASSERT_EQ(saved.Status, 0) << saved.Err;
    EXPECT_EQ(saved.Out, (TSteps{"", "ALL"}));

    const TDriveResult opened =
        Drive(dir.Path(),
              {"dialog", "hu21.stl",         "click",  "OpenSLBut", "get",   "cIDsCB.Text", "click", "NewSLBut",
               "get",    "cIDsCB.Text",      "dialog", "typed.stl", "click", "OpenSLBut",   "get",   "cIDsCB.Text",
               "get",    "cIDmemo.Lines[0]", "dialog", "hu21.stl",  "click", "OpenSLBut",   "get",   "cIDsCB.Text"});
    ASSERT_EQ(opened.Status, 0) << opened.Err;
    EXPECT_EQ(opened.Out,
              (TSteps{"HU21 - Central Transdanubia", "ALL", "", "12; 13; ", "HU21 - Central Transdanubia"}));
}

// Each action of the page says on the status line what it did, also after an earlier
// failure (Save refused by the coverage check): Add Period, the refused Add Period past
// the tenth, Delete Period (refused, answered Yes and No), the conditions tick and the
// message panel's OK.
TEST(StorylinePageShowsWhatIsSavedEndToEnd, EachPageActionReplacesAnEarlierFailureOnTheStatusLine)
{
    const TSteps failedSave = {"click", "NewSLBut",  "set", "tsbEdit.Text=2005",
                               "click", "SaveSLBut", "set", "tsbEdit.Text=2001"};
    TSteps tenPeriods;
    for (int i = 0; i < 9; ++i) tenPeriods.insert(tenPeriods.end(), {"click", "AddPerBut"});
    const struct {
        const char* Name;
        TSteps Steps;
        TSteps Out;
    } cases[] = {
        {"Add Period", {"click", "AddPerBut", "get", "SB.Panels[0].Text"}, {"COMPLETE: period 2 of domain 1 added"}},
        {"Add Period past the tenth",
         Joined({tenPeriods,
                 {"get", "pnrCB.Text", "click", "AddPerBut", "get", "SB.Panels[0].Text", "get", "MSGpLabel.Caption",
                  "get", "pnrCB.Items.Count"}}),
         {"10", "FAILED: No period was added: domain 1 has 10 periods, as many as a domain holds.",
          "No period was added: domain 1 has 10 periods, as many as a domain holds.", "10"}},
        {"Delete Period of the only period",
         {"click", "DelPerBut", "get", "SB.Panels[0].Text", "get", "pnrCB.Items.Count"},
         {"FAILED: No period was deleted: domain 1 has one period, which it keeps.", "1"}},
        // One Add Period too many is taken back after the question; "No" keeps the period.
        {"Delete Period answered Yes",
         {"click", "AddPerBut", "answer", "Yes", "click", "DelPerBut", "get", "SB.Panels[0].Text", "get",
          "pnrCB.Items.Count", "get", "pnrCB.Text"},
         {"COMPLETE: period 2 of domain 1 deleted", "1", "1"}},
        {"Delete Period answered No",
         {"click", "AddPerBut", "answer", "No", "click", "DelPerBut", "get", "SB.Panels[0].Text", "get",
          "pnrCB.Items.Count"},
         {"FAILED: No period was deleted: period 2 of domain 1 was kept.", "2"}},
        {"conditions ticked and cleared",
         {"click", "irrcondCB", "get", "SB.Panels[0].Text", "click", "irrcondCB", "get", "SB.Panels[0].Text"},
         {"COMPLETE: irrigation conditions shown", "COMPLETE: Irrigation table shown"}},
        {"message panel's OK",
         {"click", "Image31", "get", "SB.Panels[0].Text", "get", "MSGpanel1.Visible"},
         {"", "False"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        const TDriveResult r = Drive(dir.Path(), Joined({failedSave, {"get", "SB.Panels[0].Text"}, c.Steps}));
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_FALSE(r.Out.empty());
        EXPECT_EQ(r.Out[0].rfind("FAILED: Period time spans do not cover the total time span!", 0), 0u) << r.Out[0];
        EXPECT_EQ(TSteps(r.Out.begin() + 1, r.Out.end()), c.Out);
    }
}

// Save and Export before New or Open say that they did nothing, instead of leaving the
// earlier action's line standing, and write nothing.
TEST(StorylinePageShowsWhatIsSavedEndToEnd, SaveOrExportBeforeAStorylineSaysSoAndWritesNothing)
{
    const std::string none =
        ": there is no storyline with a domain yet. New Storyline begins one (with empty tables) and Open Storyline "
        "opens one.";
    const struct {
        const char* Button;
        std::string Message;
    } cases[] = {
        {"SaveSLBut", "Nothing was saved" + none},
        {"ExportSLBut",
         "There is no storyline to expand: New Storyline begins one (with empty tables) and Open Storyline opens one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        TempDir dir;
        const TDriveResult r =
            Drive(dir.Path(), {"click", "Button41", "get", "SB.Panels[0].Text", "set", "slnEdit.Text=typed", "set",
                               "plantingTB.Cells[0,1]=2001-04-20", "click", c.Button, "get", "SB.Panels[0].Text", "get",
                               "MSGpLabel.Caption", "get", "plantingTB.Cells[0,1]"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, (TSteps{"COMPLETE: 1104 files in input/initialization/grid/10km/", "FAILED: " + c.Message,
                                 c.Message, "2001-04-20"}));
        EXPECT_FALSE(fs::exists(dir.Path() / "input" / "storyline"));
    }
}

}  // namespace
